// The way back from plural and feminine forms (wordbank32/PluralesYFemeninos.h).
#include <memory>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "common/ControlDeBusqueda.h"
#include "common/RegistroPalabra.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/PluralesYFemeninos.h"

namespace parlino {
namespace {

constexpr std::uint8_t kCualquierParte = 255;
constexpr std::size_t kMinimoParaPlural = 3;
constexpr std::size_t kMaximoParaPlural = 49;

bool TerminaEn(std::string_view texto, std::string_view sufijo) {
  if (texto.size() < sufijo.size()) return false;
  const std::string_view final = texto.substr(texto.size() - sufijo.size());
  for (std::size_t i = 0; i < sufijo.size(); ++i) {
    if (SpanishLowerCase(final[i]) != SpanishLowerCase(sufijo[i])) return false;
  }
  return true;
}

bool Igual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && TerminaEn(a, b);
}

bool EsVocalInglesa(char c) {
  return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
}

std::string SinFinal(std::string_view texto, std::size_t letras) {
  return std::string(texto.substr(0, texto.size() - letras));
}

class Diccionario {
 public:
  Diccionario(const TArchivosDiccionario& contexto, bool ingles, bool agregadasPrimero,
              const TSearchOptions& restricciones)
      : contexto_(contexto),
        ingles_(ingles),
        agregadasPrimero_(agregadasPrimero),
        restricciones_(restricciones) {}

  bool Existe(std::string_view palabra, std::uint8_t parte) const {
    return ExistePalabra(contexto_, palabra, ingles_, parte, agregadasPrimero_, restricciones_);
  }

  // Whether an entry is written exactly `palabra` (but for case): the search
  // itself does not tell "frances" from "francés".
  bool ExisteTal(std::string_view palabra) const {
    return AlgunaEntrada(palabra, ingles_,
                         [&](const TRegistroPalabra& r) { return Igual(r.Palabra, palabra); });
  }

  // Whether an entry of `palabra` is a noun of either gender or an adjective
  // of Numero 0: the entries a feminine form in -a comes from.
  bool TieneMasculino(std::string_view palabra) const {
    return AlgunaEntrada(palabra, false, [](const TRegistroPalabra& r) {
      return (r.ParteDeLaOracion == kParteSustantivo && r.Genero == 4) ||
             (r.ParteDeLaOracion == kParteAdjetivo && r.Numero == 0);
    });
  }

 private:
  // Whether some entry the search gives for `palabra` satisfies `prueba`.
  template <typename Prueba>
  bool AlgunaEntrada(std::string_view palabra, bool ingles, Prueba prueba) const {
    OpcionesDeBusqueda opciones;
    opciones.ingles = ingles;
    opciones.todasLasEntradas = true;
    opciones.agregadasPrimero = agregadasPrimero_;
    TControlDeBusqueda control;
    const std::unique_ptr<TDLLList> lista =
        BuscarPalabra(contexto_, palabra, opciones, control, restricciones_);
    TRegistroPalabra r;
    for (std::int32_t i = 0; lista != nullptr && i < lista->Count(); ++i) {
      if (lista->GetRecord(i, r) && prueba(r)) return true;
    }
    return false;
  }

  const TArchivosDiccionario& contexto_;
  bool ingles_;
  bool agregadasPrimero_;
  const TSearchOptions& restricciones_;
};

bool SingularIngles(const Diccionario& diccionario, std::string_view w, std::string& singular) {
  const std::size_t n = w.size();
  if (n >= 4 && TerminaEn(w, "ies")) {
    singular = SinFinal(w, 3) + "y";
    return true;
  }
  if (TerminaEn(w, "ae")) {
    singular = SinFinal(w, 1);
    return true;
  }
  if (n >= 2 && TerminaEn(w, "i") && !EsVocalInglesa(w[n - 2])) {
    singular = SinFinal(w, 1) + "us";
    return true;
  }
  if (n >= 5 && TerminaEn(w, "ves") && !Igual(w, "serves")) {
    const std::string raiz = SinFinal(w, 3);
    for (const char* final : {"f", "fe", "ve"}) {
      singular = raiz + final;
      if (diccionario.Existe(singular, kParteSustantivo)) return true;
    }
    return false;
  }
  // The way back from the one irregular plural besides "-men" that the plural
  // rules make ("child": "children"); without it "children" is an unknown word.
  if (TerminaEn(w, "children")) {
    singular = SinFinal(w, 3);
    return true;
  }
  // Plurals no ending rule undoes. The first four also close compounds
  // ("forefeet", "dormice"); "lice" and "oxen" only stand alone, since
  // "slice", "police" and "boxen" end the same way.
  struct Irregular {
    const char* plural;
    const char* singular;
    bool compuesto;
  };
  static constexpr Irregular kIrregulares[] = {
      {"mice", "mouse", true},  {"feet", "foot", true}, {"teeth", "tooth", true},
      {"geese", "goose", true}, {"lice", "louse", false}, {"oxen", "ox", false},
  };
  for (const Irregular& r : kIrregulares) {
    const std::string_view plural = r.plural;
    if (r.compuesto ? !TerminaEn(w, plural) : !Igual(w, plural)) continue;
    std::string final = r.singular;
    if (n == plural.size() && w[0] >= 'A' && w[0] <= 'Z') final[0] = static_cast<char>(final[0] - 'a' + 'A');
    singular = SinFinal(w, plural.size()) + final;
    return true;
  }
  if (TerminaEn(w, "men")) {
    singular = SinFinal(w, 3) + "man";
    return true;
  }
  // Latin and Greek plurals (bacteria, phenomena, nuclei, hypotheses), for
  // a word the lexicon lacks whose singular it has as a noun: "media" and
  // "bases" keep their own entries.
  struct Clasico {
    const char* plural;
    const char* singular;
  };
  static constexpr Clasico kClasicos[] = {{"ia", "ium"}, {"a", "on"}, {"ei", "eus"}, {"ses", "sis"}};
  for (const Clasico& c : kClasicos) {
    const std::string_view plural = c.plural;
    if (n < 5 || !TerminaEn(w, plural)) continue;
    const std::string clasico = SinFinal(w, plural.size()) + c.singular;
    if (diccionario.Existe(clasico, kParteSustantivo) && !diccionario.Existe(w, kCualquierParte)) {
      singular = clasico;
      return true;
    }
  }
  if (!TerminaEn(w, "s")) return false;
  singular = SinFinal(w, 1);
  if (diccionario.Existe(singular, kCualquierParte) && !Igual(singular, "hero")) return true;
  if (n > 3 && TerminaEn(w, "es")) {
    const std::string raiz = SinFinal(w, 2);
    if (TerminaEn(raiz, "x") || TerminaEn(raiz, "z") || TerminaEn(raiz, "s") ||
        TerminaEn(raiz, "ch") || TerminaEn(raiz, "sh") || Igual(raiz, "hero") ||
        Igual(raiz, "grotto")) {
      singular = raiz;
      return true;
    }
    // Other nouns in consonant + "o" take "-es" too (potatoes, tornadoes,
    // echoes); a stem the lexicon has as a noun is their singular. Short
    // stems stay out: "goes" and "does" are verbs.
    const std::size_t r = raiz.size();
    if (r >= 4 && TerminaEn(raiz, "o") && !EsVocalInglesa(raiz[r - 2]) &&
        diccionario.Existe(raiz, kParteSustantivo)) {
      singular = raiz;
      return true;
    }
  }
  return false;
}

bool SingularEspanol(const Diccionario& diccionario, std::string_view w, std::string& singular) {
  if (TerminaEn(w, "ces")) {
    singular = SinFinal(w, 3) + "z";
    return true;
  }
  if (TerminaEn(w, "s") && !TerminaEn(w, "es")) {
    singular = Igual(w, "los") ? std::string("el") : SinFinal(w, 1);
    return true;
  }
  if (!TerminaEn(w, "es")) return false;
  singular = SinFinal(w, 1);
  if (diccionario.Existe(singular, kCualquierParte)) return true;
  const std::string raiz = SinFinal(w, 2);
  if (TerminaEn(raiz, "ion")) {
    singular = SinFinal(raiz, 2) + "\xF3n";  // canciones: canción
    if (diccionario.Existe(singular, kCualquierParte)) return true;
  }
  // The plural moves the written accent: a stressed last syllable before -n
  // or -s loses it (francés: franceses, alemán: alemanes), a
  // stressed second-to-last one gains it (joven: jóvenes, examen:
  // exámenes). Tried before the bare stem, which the accent-blind search
  // would accept although no exact lookup then finds it.
  if (raiz.size() > 2 && (TerminaEn(raiz, "n") || TerminaEn(raiz, "s"))) {
    const std::string_view acentuadas = "\xE1\xE9\xED\xF3\xFA";  // á é í ó ú
    const std::string_view llanas = "aeiou";
    std::string otra = raiz;
    bool cambiada = false;
    for (char& c : otra) {
      const std::size_t k = acentuadas.find(c);
      if (k != std::string_view::npos) {
        c = llanas[k];
        cambiada = true;
      }
    }
    if (!cambiada) {
      const std::size_t k = llanas.find(otra[otra.size() - 2]);
      if (k != std::string_view::npos) {
        otra[otra.size() - 2] = acentuadas[k];
        cambiada = true;
      }
    }
    if (cambiada && diccionario.ExisteTal(otra)) {
      singular = otra;
      return true;
    }
    // A few move their stress one syllable on in the plural (régimen:
    // regímenes, espécimen: especímenes): the accent goes back a vowel.
    const std::size_t marcada = raiz.find_first_of(acentuadas);
    if (marcada != std::string::npos && marcada > 0) {
      std::string atras = raiz;
      atras[marcada] = llanas[acentuadas.find(raiz[marcada])];
      std::size_t v = marcada;
      bool vocal = false;
      while (v > 0 && !vocal) vocal = llanas.find(atras[--v]) != std::string_view::npos;
      if (vocal) {
        atras[v] = acentuadas[llanas.find(atras[v])];
        if (diccionario.ExisteTal(atras)) {
          singular = atras;
          return true;
        }
      }
    }
  }
  singular = raiz;
  return diccionario.Existe(singular, kCualquierParte);
}

}  // namespace

bool Despluralizar(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
                   bool agregadasPrimero, const TSearchOptions& restricciones,
                   std::string& singular) {
  singular.assign(palabra);
  if (palabra.size() < kMinimoParaPlural || palabra.size() > kMaximoParaPlural) return false;
  const Diccionario diccionario(contexto, ingles, agregadasPrimero, restricciones);
  return ingles ? SingularIngles(diccionario, palabra, singular)
                : SingularEspanol(diccionario, palabra, singular);
}

bool Desfemenizar(const TArchivosDiccionario& contexto, std::string_view palabra,
                  bool agregadasPrimero, const TSearchOptions& restricciones,
                  std::string& masculino) {
  masculino.assign(palabra);
  if (palabra.empty() || palabra.size() >= kMaxCaracteresPalabra || !TerminaEn(palabra, "a")) {
    return false;
  }
  const Diccionario diccionario(contexto, false, agregadasPrimero, restricciones);
  if (Igual(palabra, "la")) {
    masculino = "el";
  } else {
    const char a = masculino.back();
    masculino.back() = SpanishLowerCase(a) == a ? 'o' : 'O';
  }
  if (diccionario.TieneMasculino(masculino)) return true;
  const std::string candidato = masculino;
  // The feminine drops the accent of a stressed last syllable (francés:
  // francesa, alemán: alemana); the way back puts it again, before the
  // plain "-es" below, which the dictionary's accent-blind search would
  // also accept but no exact lookup finds.
  const std::size_t n = palabra.size();
  const std::string_view acentuadas = "\xE1\xE9\xED\xF3\xFA";  // á é í ó ú
  const std::string_view llanas = "aeiou";
  if (n > 4 && (TerminaEn(palabra, "sa") || TerminaEn(palabra, "na"))) {
    const std::size_t vocal = llanas.find(palabra[n - 3]);
    if (vocal != std::string_view::npos && (palabra[n - 2] == 'n' || palabra[n - 3] == 'e')) {
      masculino = SinFinal(palabra, 3);
      masculino += acentuadas[vocal];
      masculino += palabra[n - 2];
      if (diccionario.TieneMasculino(masculino)) return true;
    }
  }
  masculino = candidato;
  if (palabra.size() > 3 &&
      (TerminaEn(masculino, "ro") || TerminaEn(masculino, "olo") || TerminaEn(masculino, "eso"))) {
    masculino.pop_back();  // profesora: profesor
    if (diccionario.TieneMasculino(masculino)) return true;
  }
  return false;
}

}  // namespace parlino
