#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {
namespace {

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

uint8_t GeneroEscrito(const TRegistroPalabra& w, bool femenina) {
  if (femenina) return 2;
  switch (w.ParteDeLaOracion) {
    case PartOfSpeech::Noun:
    case PartOfSpeech::Pronoun:
      if (w.Genero == 0) return 0;
      if (w.Genero == 2 || w.Genero == 5) return 2;
      return w.ParteDeLaOracion == PartOfSpeech::Noun ? 1 : 0;
    case PartOfSpeech::Adjective:
      switch (w.RasgoDeSubcategoria) {
        case 0: return w.Numero == 0 ? 1 : 0;
        case 1: case 3: case 7: return 1;
        case 2: case 4: case 8: return 2;
        default: return 0;
      }
    default:
      return 0;
  }
}

struct TFormaDeArticulo {
  const char* Palabra;
  uint8_t Numero;
  uint8_t Genero;
};
constexpr TFormaDeArticulo kArticulos[] = {
    {"el", 1, 1},  {"la", 1, 2},  {"los", 2, 1}, {"las", 2, 2}, {"lo", 1, 0},
    {"un", 1, 1},  {"una", 1, 2}, {"unos", 2, 1}, {"unas", 2, 2},
};

uint8_t NumeroEscrito(const TRegistroPalabra& w, bool plural) {
  if (plural) return 2;
  switch (w.ParteDeLaOracion) {
    case PartOfSpeech::Adjective:
      switch (w.RasgoDeSubcategoria) {
        case 0: return Igual(w.Palabra, "m\xE1s") ? 0 : 1;
        case 1: case 2: case 5: return 1;
        case 3: case 4: case 6: return 2;
        default: return 0;
      }
    case PartOfSpeech::Article:
      for (const TFormaDeArticulo& a : kArticulos) {
        if (Igual(w.Palabra, a.Palabra)) return a.Numero;
      }
      return 0;
    case PartOfSpeech::Noun:
      return w.Numero == 1 || w.Numero == 2 ? w.Numero : 0;
    case PartOfSpeech::Pronoun:
      return w.Numero == 2 ? 2 : 1;
    default:
      return 0;
  }
}

// The class filters of the way the word was reached.
bool PasaFiltrosDeClase(const TRegistroPalabra& w, const TOpcionesDeCategoria& o) {
  const uint8_t parte = w.ParteDeLaOracion;
  const bool sustantivo = parte == PartOfSpeech::Noun;
  const bool adjetivo = parte == PartOfSpeech::Adjective;
  // An agent noun is reached through its verb, so the marks of "-dora" and
  // "-dores" come with a verb record: it becomes the noun they mark.
  const bool agente = o.Agente && parte == PartOfSpeech::Verb;
  if ((o.MarcaFemenina || o.MarcaPlural) && !sustantivo && !adjetivo && !agente &&
      parte != PartOfSpeech::Pronoun && parte != PartOfSpeech::Article) {
    return false;
  }
  if (o.IndicePrefijo != 0 && !sustantivo && !(o.Agente && parte == PartOfSpeech::Verb)) return false;
  if (o.MarcaFemenina) {
    if (sustantivo && w.Genero != 4) return false;
    if (adjetivo && (w.Numero == 1 || w.Numero == 2)) return false;
  }
  if (o.MarcaPlural) {
    if (adjetivo && (w.Numero == 2 || w.Numero == 3)) return false;
    if (sustantivo && w.Numero != 1) return false;
  }
  if (o.Mente && (!adjetivo || o.MarcaPlural)) return false;
  if (o.Agente && parte != PartOfSpeech::Verb) return false;
  return true;
}

constexpr uint8_t kSubcategoriaAbstracta = 2;
constexpr uint8_t kSubcategoriaDePersonas = 8;
constexpr uint8_t kNombreDeTiempo = 3;  // plural type of the time nouns

// A common noun of abstract subcategory whose English form is a name
// ("francés": French, "chino": Chinese): a language, which the dictionary
// files under the same headword as the nationality noun. A day or a month
// ("domingo": Sunday) is a time noun, no language: "los domingos" are
// "Sundays", not "the Sunday".
bool EsNombreDeLenguaEnPlural(const TRegistroPalabra& w, const TLecturaEsp& l) {
  return w.ParteDeLaOracion == PartOfSpeech::Noun && w.Subcategoria == kSubcategoriaAbstracta &&
         w.RasgoDeSubcategoria != kNombreDeTiempo &&
         ObtenerTipoDeMayusculas(w.Palabra) == 0 && l.FormaInglesa.Data != nullptr &&
         ObtenerTipoDeMayusculas(l.FormaInglesa.Data) == 1 && std::strchr(l.FormaInglesa.Data, ' ') == nullptr;
}

// One value per record of a call, on the stack up to kEnPila records and on
// the heap beyond. Nothing is made until asked: Anular zeroes the table of
// a plain type, Nuevo makes the value at a slot; a slot is read only once
// made or zeroed.
template <typename T>
class TTablaPorRegistro {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  static constexpr std::size_t kEnPila = 16;
  explicit TTablaPorRegistro(std::size_t n) : n_(n) {
    if (n > kEnPila) {
      monton_.reset(new Celda[n]);
      datos_ = monton_.get();
    }
  }
  TTablaPorRegistro(const TTablaPorRegistro&) = delete;
  TTablaPorRegistro& operator=(const TTablaPorRegistro&) = delete;

  void Anular() {
    static_assert(std::is_trivially_copyable_v<T>);
    for (std::size_t k = 0; k < n_; ++k) ::new (&datos_[k].valor) T{};
  }
  T& Nuevo(std::size_t k) { return *::new (&datos_[k].valor) T(); }
  T& operator[](std::size_t k) { return datos_[k].valor; }

 private:
  union Celda {
    Celda() {}
    T valor;
  };
  std::size_t n_;
  Celda pila_[kEnPila];
  std::unique_ptr<Celda[]> monton_;
  Celda* datos_ = pila_;
};

}  // namespace

bool ConstruirLecturasDeCategoria(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  const char* texto, const std::vector<TRegistroPalabra>& registros,
                                  TColeccion* destino, int32_t palabra,
                                  const TOpcionesDeCategoria& o) {
  if (destino == nullptr) return false;
  if (texto == nullptr) texto = "";
  const int32_t claseDeLaPalabra = ObtenerTipoDeMayusculas(texto);

  // The per-record tables below sit on the stack for the few records a
  // word usually has: this runs for every reading list the lexical pass and
  // the expression searches build.
  const std::size_t n = registros.size();
  TTablaPorRegistro<uint8_t> contado(n);
  contado.Anular();

  // Spelling scan: when some records spell the word exactly, those that
  // match it only with accents folded are not read.
  int32_t contados = 0;
  bool hayDeLaClase = false;
  if (!o.SinExploracion) {
    for (std::size_t k = 0; k < registros.size(); ++k) {
      const TRegistroPalabra& w = registros[k];
      std::string encabezado = w.Palabra;
      if (o.PosicionDeRegistro != -1 && contexto != nullptr &&
          DictionaryLibrary.LeerPosicion != nullptr) {
        TRegistroPalabra ingles;
        TRegistroPalabra* leido = &ingles;
        if (DictionaryLibrary.LeerPosicion(contexto, true, o.PosicionDeRegistro, &leido))
          encabezado = ingles.Palabra;
      }
      if (ObtenerTipoDeMayusculas(encabezado.c_str()) == claseDeLaPalabra) hayDeLaClase = true;
      const bool exenta = (w.ParteDeLaOracion == PartOfSpeech::Pronoun && w.Subcategoria == 4) ||
                          Igual(encabezado.c_str(), "s\xF3lo") || Igual(encabezado.c_str(), "m\xED");
      if (!exenta && CompareDictionaryText(encabezado, texto, true) == 0 &&
          !Igual(encabezado.c_str(), texto)) {
        contado[k] = 1;
        ++contados;
      }
    }
    if (contados == static_cast<int32_t>(registros.size())) contados = 0;
  }

  // A record with no English translation (an entry made for the other
  // direction, such as the noun "mismo" beside the adjective "same") is read
  // only when no other record of the word has one: its reading printed
  // nothing, or a bare article, and could still beat the translated one.
  // Pronouns are kept: the transfer writes their English from person and case.
  // Only a record the class filters keep has its translation read, and the
  // rule's own pass stops at the first translated one: the rest are read as
  // their turn comes.
  // A record's translation is made when it is first read, before any use.
  TTablaPorRegistro<TRegistroPalabra> traducciones(n);
  // Per record: not read yet, read without a translation, translated.
  enum : uint8_t { kSinLeer, kSinTraduccion, kTraducido };
  static_assert(kSinLeer == 0);
  TTablaPorRegistro<uint8_t> traducido(n);
  traducido.Anular();
  const auto leerTraduccion = [&](std::size_t k) {
    if (traducido[k] != kSinLeer) return traducido[k] == kTraducido;
    const bool si = LeerTraduccionDeRegistro(contexto, estado, o.PosicionDeTraduccion, registros[k],
                                             traducciones.Nuevo(k)) &&
                    traducciones[k].Palabra[0] != '\0';
    traducido[k] = si ? kTraducido : kSinTraduccion;
    return si;
  };
  const bool soloTraducidos = !o.SinFiltro && o.PosicionDeTraduccion == -1;
  bool algunoTraducido = false;
  for (std::size_t k = 0; soloTraducidos && !algunoTraducido && k < registros.size(); ++k) {
    if ((contados > 0 && contado[k]) || !PasaFiltrosDeClase(registros[k], o)) continue;
    algunoTraducido = leerTraduccion(k);
  }

  bool agregadas = false;
  for (std::size_t k = 0; k < registros.size(); ++k) {
    const TRegistroPalabra& w = registros[k];
    if (contados > 0 && contado[k]) continue;
    if (!PasaFiltrosDeClase(w, o)) continue;
    const bool traducida = leerTraduccion(k);
    const TRegistroPalabra& v = traducciones[k];
    if (soloTraducidos && !traducida && algunoTraducido &&
        w.ParteDeLaOracion != PartOfSpeech::Pronoun) {
      continue;
    }

    const int32_t claseDelRegistro =
        o.ModoDeMayusculas != 0 ? o.ClaseDeMayusculas : ObtenerTipoDeMayusculas(w.Palabra);
    if (!o.SinFiltro) {
      if (!o.SinExploracion && v.RasgoIngles2 == 13) continue;
      if (!o.SinExploracion && hayDeLaClase && estado != nullptr) {
        const int32_t anterior =
            estado->TablaOriginal == nullptr ? -1 : estado->TablaOriginal->Count - 1;
        const bool enMayusculasSinCompania =
            o.ModoDeMayusculas == 2 && ObtenerTipoDeMayusculas(w.Palabra) == 2 &&
            BuscarLecturaEnMayusculas(estado->TablaOriginal, anterior) == -1;
        // The word's own capitals decide here, not the class the caller
        // kept for the reading (which a sentence's first word loses).
        const bool excepcionInicial =
            estado->InicioDeOracion != 0 && claseDeLaPalabra == 1 &&
            (claseDelRegistro == 1 || (claseDelRegistro == 0 && w.Subcategoria != 7));
        if ((claseDelRegistro != claseDeLaPalabra || enMayusculasSinCompania) &&
            !excepcionInicial) {
          continue;
        }
      }
      // A word written in lower case is no name: the verb form "lee" does
      // not read as the surname "Lee" (which then joined the name before it),
      // nor "hermanito" as a little "Hermán". The caller's class is the
      // written word's, except for a sentence's first word, which loses it.
      const bool enMinusculas =
          claseDeLaPalabra == 0 ||
          (o.ClaseDeMayusculas == 0 && estado != nullptr && estado->InicioDeOracion == 0);
      if (!o.SinExploracion && enMinusculas && w.ParteDeLaOracion == PartOfSpeech::Noun &&
          ObtenerTipoDeMayusculas(w.Palabra) == 1) {
        continue;
      }
      if (Igual(w.Palabra, "del") || Igual(w.Palabra, "al")) continue;
      if (HayLecturaVerbalDuplicada(destino, w, v)) continue;
    }

    TLecturaEsp* holder = CrearLectura();
    if (holder == nullptr) return agregadas;
    TLecturaEsp& l = *holder;
    TomarCamposDeRegistros(l, w, v);
    if (o.Agente && w.ParteDeLaOracion == PartOfSpeech::Verb && l.FormaInglesa.Size() > 1) {
      const std::string ingles = l.FormaInglesa.Data;
      l.FormaInglesa.AssignString(ingles + (ingles.back() == 'e' ? "r" : "er"));
    }
    l.MarcaDeArticulo = o.CodigoDeArticulo;
    l.MarcaPlural = o.MarcaPlural ? 1 : 0;
    l.MarcaFemenina = o.MarcaFemenina ? 1 : 0;
    l.GradoDiminutivo = o.GradoDiminutivo;
    l.RasgoDiminutivo = o.RasgoDiminutivo;
    l.IndicePrefijo = o.IndicePrefijo;
    l.MarcaMente = o.Mente ? 1 : 0;
    l.MarcaAgente = o.Agente ? 1 : 0;
    l.LongitudDeExpresion = o.LongitudDeExpresion;
    l.PalabrasAsociadas[0] = palabra;
    l.ClaseDeMayusculas = o.ClaseDeMayusculas;
    if (l.EnlaceDeCombinaciones != 0) LeerCombinaciones(contexto, l);

    l.GeneroDeForma = GeneroEscrito(w, o.MarcaFemenina);
    l.NumeroDeForma = NumeroEscrito(w, o.MarcaPlural);
    if (w.ParteDeLaOracion == PartOfSpeech::Article && !o.MarcaFemenina) {
      for (const TFormaDeArticulo& a : kArticulos) {
        if (Igual(w.Palabra, a.Palabra)) l.GeneroDeForma = a.Genero;
      }
    }
    if (o.Mente && w.ParteDeLaOracion == PartOfSpeech::Adjective) {
      l.ParteDeOracion = PartOfSpeech::Adverb;
      l.Subcategoria = 8;
      l.GeneroDeForma = 0;
    }
    if (o.Agente && w.ParteDeLaOracion == PartOfSpeech::Verb) {
      // The noun in "-dor" is masculine, in "-dora" feminine, and singular
      // unless marked: with no gender no article agreed with it ("El
      // arreglador" gave "The the fixer").
      l.ParteDeOracion = PartOfSpeech::Noun;
      l.Subcategoria = 6;
      l.GeneroDeForma = o.MarcaFemenina ? 2 : 1;
      l.NumeroDeForma = o.MarcaPlural ? 2 : 1;
    }
    if (o.MarcaPlural && EsNombreDeLenguaEnPlural(w, l)) {
      // "los franceses": a language has no plural; its name in the plural
      // names its people ("the French"), and as an abstract noun it lost its
      // article and took an English plural ending ("Frenches eat").
      l.Subcategoria = kSubcategoriaDePersonas;
      l.Numero = 2;
    }
    destino->Agregar(holder);
    agregadas = true;

    // Time adverbs (hoy, maÃ±ana) can be the subject or object of a clause.
    const std::size_t largo = std::strlen(w.Palabra);
    const bool enMente = largo > 5 && Igual(w.Palabra + largo - 5, "mente");
    if (l.ParteDeOracion == PartOfSpeech::Adverb && l.Subcategoria == 2 &&
        l.LongitudDeExpresion == 0 && !enMente) {
      if (TLecturaEsp* nombre = CrearLecturaComo(holder, 'H', 2, 3, 1)) destino->Agregar(nombre);
    }
    if (l.ParteDeOracion == PartOfSpeech::Adjective && l.Subcategoria == 8 && !Igual(texto, "un")) {
      if (TLecturaEsp* pronombre = CrearLecturaComo(holder, 'F', 5, 0, 0)) destino->Agregar(pronombre);
    }
  }
  return agregadas;
}

}  // namespace parlino
