// Plural and feminine forms (wordbank32/PluralesYFemeninos.h).
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/TablasDePalabrasDelMotor.h"
#include "wordbank32/PluralesYFemeninos.h"

namespace parlino {
namespace {

using Texto = std::string_view;

// The vowels with their acute accent and the same without it, small then
// capital, in the same order.
constexpr Texto kAcentuadas = "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA";
constexpr Texto kSinAcento = "aeiouAEIOU";

char SinAcento(char c) {
  const std::size_t i = kAcentuadas.find(c);
  return i == Texto::npos ? c : kSinAcento[i];
}

char ConAcento(char c) {
  const std::size_t i = kSinAcento.find(c);
  return i == Texto::npos ? c : kAcentuadas[i];
}

bool EsAcentuada(char c) { return kAcentuadas.find(c) != Texto::npos; }

// A, E, I, O, U, with or without their acute accent, in either case.
bool EsVocal(char c) { return kSinAcento.find(SinAcento(c)) != Texto::npos; }

char Mayuscula(char c) { return SpanishUpCase(c); }

bool EsMinuscula(char c) { return SpanishLowerCase(c) == c && SpanishUpCase(c) != c; }

// `c` in the case of `modelo`.
char ComoModelo(char c, char modelo) {
  return EsMinuscula(modelo) ? SpanishLowerCase(c) : SpanishUpCase(c);
}

bool Igual(Texto a, Texto b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return SpanishLowerCase(x) == SpanishLowerCase(y);
         });
}

bool TerminaEn(Texto texto, Texto sufijo) {
  return texto.size() >= sufijo.size() && Igual(texto.substr(texto.size() - sufijo.size()), sufijo);
}

bool EmpiezaCon(Texto texto, Texto prefijo) {
  return texto.size() >= prefijo.size() && Igual(texto.substr(0, prefijo.size()), prefijo);
}

bool EsUnaDe(Texto texto, std::initializer_list<Texto> palabras) {
  return std::any_of(palabras.begin(), palabras.end(), [&](Texto p) { return Igual(texto, p); });
}

template <typename Lista>
bool EmpiezaConUnaDe(Texto texto, const Lista& prefijos) {
  return std::any_of(prefijos.begin(), prefijos.end(),
                     [&](Texto p) { return EmpiezaCon(texto, p); });
}

Texto SinBlancosIniciales(Texto texto) {
  const std::size_t i = texto.find_first_not_of(' ');
  return i == Texto::npos ? Texto{} : texto.substr(i);
}

bool EsPreposicion(Texto palabra) {
  return std::any_of(PreposicionesEspanolas.begin(), PreposicionesEspanolas.end(),
                     [&](const char* p) { return Igual(palabra, p); });
}

// --- English -----------------------------------------------------------------

bool EsVocalInglesa(char c) {
  switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
      return true;
    default:
      return false;
  }
}

bool EsMayusculaInglesa(char c) { return c >= 'A' && c <= 'Z'; }

std::string PluralDePalabraInglesa(Texto palabra) {
  std::string w(palabra);
  if (w.empty()) return w;
  const std::size_t n = w.size();
  if (TerminaEn(w, "man") &&
      !EsUnaDe(w, {"cayman", "Doberman", "caiman", "desman", "German", "Herman", "human", "merman",
                   "Pullman", "sister-german", "talisman", "walkman"})) {
    w[n - 2] = ComoModelo('e', w[n - 2]);
    return w;
  }
  if (Igual(w, "child")) return w + "ren";
  // The people named after their nationality keep its form: "the French",
  // "the Japanese", not "Frenches", "Japaneses" (but "Czechs").
  if (Igual(w, "Czech")) return w + "s";
  if (EsMayusculaInglesa(w[0]) &&
      (TerminaEn(w, "ese") || TerminaEn(w, "sh") || TerminaEn(w, "ch") || Igual(w, "Swiss"))) {
    return w;
  }
  if (TerminaEn(w, "sh") || TerminaEn(w, "ch")) return w + "es";
  if (Igual(w, "thief") || (TerminaEn(w, "lf") && !Igual(w, "gulf")) ||
      ((TerminaEn(w, "af") || TerminaEn(w, "rf")) && !EsUnaDe(w, {"serf", "gulf"}))) {
    w.pop_back();
    return w + "ves";
  }
  if (TerminaEn(w, "y")) {
    if (n >= 2 && EsVocalInglesa(w[n - 2])) return w + "s";
    w.pop_back();
    return w + "ies";
  }
  if (TerminaEn(w, "s") || TerminaEn(w, "x") || TerminaEn(w, "z") ||
      EsUnaDe(w, {"hero", "grotto"})) {
    return w + "es";
  }
  return w + "s";
}

std::string PluralIngles(Texto texto, const OpcionesDePlural& o) {
  if (o.parte == kParteSustantivo && o.tipoPlural >= 2) return std::string(texto);
  const Texto frase = SinBlancosIniciales(texto);
  const std::string minusculas = SpanishLowerCaseText(frase);
  std::size_t corte = Texto::npos;
  for (Texto separador : {" of", " for", " in", " to", " by"}) {
    corte = minusculas.find(separador);
    if (corte != std::string::npos) break;
  }
  const Texto parte = frase.substr(0, corte);
  const Texto resto = corte == Texto::npos ? Texto{} : frase.substr(corte);
  const std::size_t blanco = parte.rfind(' ');
  const std::size_t inicio = blanco == Texto::npos ? 0 : blanco + 1;
  return std::string(parte.substr(0, inicio)) + PluralDePalabraInglesa(parte.substr(inicio)) +
         std::string(resto);
}

// --- Spanish words -------------------------------------------------------------

// The word of a table row's form equal to `texto`: its number (1, 2) and
// column (1 neuter, 2 masculine, 3 feminine).
struct FormaDeTabla {
  int fila = -1;
  int numero = 0;
  int genero = 0;
};

FormaDeTabla BuscarEnTabla(Texto texto) {
  for (int fila = 0; fila < kFilasConcordadas; ++fila) {
    for (int numero = 1; numero <= 2; ++numero) {
      for (int genero = 1; genero <= 3; ++genero) {
        if (Igual(texto, FormaConcordada(fila, numero, genero))) return {fila, numero, genero};
      }
    }
  }
  return {};
}

// The plural of one Spanish word, which after the first word of a phrase
// comes with the blank before it.
std::string PluralDePalabraEspanola(Texto texto, const OpcionesDePlural& o, bool variasPalabras) {
  const std::uint8_t p = o.parte;
  if (!(p == kParteSustantivo && Igual(texto, "mal"))) {
    const FormaDeTabla forma = BuscarEnTabla(texto);
    if (forma.fila >= 0) return FormaConcordada(forma.fila, 2, forma.genero);
  }
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == Texto::npos) return std::string(texto);
  const Texto prefijo = texto.substr(0, inicio);
  std::string w(texto.substr(inicio));
  // A shortened adjective inside a phrase ("más gran") has no regular plural
  // ("granes"): it takes its full form's.
  if (inicio > 0 && !(p == kParteSustantivo && Igual(w, "mal")) &&
      EsUnaDe(w, {"gran", "buen", "mal", "primer", "tercer"})) {
    const FormaDeTabla forma = BuscarEnTabla(w);
    if (forma.fila >= 0) return std::string(prefijo) + FormaConcordada(forma.fila, 2, forma.genero);
  }
  if (p == kParteAdjetivo && variasPalabras) {
    const char ultima = Mayuscula(w.back());
    if (std::string_view("OAZNLRE").find(ultima) == Texto::npos || TerminaEn(w, "mente")) {
      return std::string(texto);
    }
  }
  // An abbreviation shows its number in its letters (EE.UU.), not in an ending.
  if (w.back() == '.') return std::string(texto);
  if ((Igual(texto, "bien") && p != kParteSustantivo) || Igual(texto, "por") ||
      EmpiezaCon(texto, "por ") ||
      EsUnaDe(texto,
              {" y", "y", " de", " del", " en", " a", " al", " para", " que", " con", " por"})) {
    return std::string(texto);
  }
  if (!Igual(w, "mes") && TerminaEn(w, "s") && !TerminaEn(w, "\xE9s") && o.tipoPlural != 4) {
    return std::string(texto);
  }
  const std::size_t n = w.size();
  if (n > 3) {
    const char ultima = Mayuscula(w[n - 1]);
    const char penultima = Mayuscula(w[n - 2]);
    if (ultima == 'N' && (penultima == 'E' || penultima == 'O')) {
      // joven: jóvenes, examen: exámenes; the stress stays where it was.
      for (std::size_t i = n - 2; i-- > 0;) {
        if (EsVocal(w[i]) && !EsVocal(w[i + 1])) {
          w[i] = ConAcento(w[i]);
          for (std::size_t j = 0; j < i; ++j) w[j] = SinAcento(w[j]);
          break;
        }
      }
    } else if (ultima == 'N' || ultima == 'S') {
      w[n - 2] = SinAcento(w[n - 2]);  // canción: canciones, inglés: ingleses
    }
  }
  if (EsVocal(w.back())) {
    w += 's';
  } else {
    const char ultima = Mayuscula(w.back());
    if (ultima == 'Z') w.back() = ComoModelo('c', w.back());
    // Words taken from other languages keep their -s after these endings
    // (blogs, robots, chips) and after a "y" that follows a consonant (currys).
    const bool yTrasConsonante = ultima == 'Y' && w.size() > 1 && !EsVocal(w[w.size() - 2]);
    if (o.consonanteS || std::string_view("TPCFVKG").find(ultima) != Texto::npos ||
        yTrasConsonante) {
      w += 's';
    } else if (Igual(w, "un")) {
      w += "os";
    } else {
      w += "es";
    }
  }
  if (Igual(w, "paises")) w = "pa\xEDses";
  return std::string(prefijo) + w;
}

// The feminine of one Spanish word, which after the first word of a phrase
// comes with the blank before it.
std::string FemeninoDePalabra(Texto texto) {
  const FormaDeTabla forma = BuscarEnTabla(texto);
  if (forma.fila >= 0) return FormaConcordada(forma.fila, forma.numero, 3);
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == Texto::npos) return std::string(texto);
  const Texto prefijo = texto.substr(0, inicio);
  std::string w(texto.substr(inicio));
  const std::size_t n = w.size();
  if (n < 3) {
    return Igual(w, "un") ? std::string(texto) + ComoModelo('a', w.back()) : std::string(texto);
  }
  // The comparatives inherited from Latin have one form for both genders
  // ("la parte mayor", "la cara interior", not "mayora", "interiora"), and so
  // do "multicolor", "bicolor" and "común".
  if (TerminaEn(w, "ior") ||
      EsUnaDe(w, {"mayor", "menor", "mejor", "peor", "multicolor", "bicolor", "com\xFAn"})) {
    return std::string(texto);
  }
  if (Mayuscula(w[n - 1]) == 'O') {
    w[n - 1] = ComoModelo('a', w[n - 1]);
  } else if (TerminaEn(w, "or") || TerminaEn(w, "er") || TerminaEn(w, "ol") ||
             TerminaEn(w, "\xE9s") || TerminaEn(w, "es")) {
    w[n - 2] = SinAcento(w[n - 2]);  // inglés: inglesa
    w += ComoModelo('a', w[n - 1]);
  } else if (Mayuscula(w[n - 1]) == 'N' && EsAcentuada(w[n - 2])) {
    w[n - 2] = SinAcento(w[n - 2]);  // alemán: alemana
    w += ComoModelo('a', w[n - 1]);
  } else if (TerminaEn(w, "os") && !Igual(w, "dos")) {
    // "dos" is a numeral, the same for both genders: "dos manzanas".
    w[n - 2] = ComoModelo('a', w[n - 2]);
  } else {
    return std::string(texto);
  }
  return std::string(prefijo) + w;
}

// --- Spanish phrases -------------------------------------------------------------

// What the walk over a phrase's words needs besides the change of one word.
struct ReglasDeFrase {
  bool unaMas = false;
  bool pararTrasCambio = false;
  // Phrases that begin with these articles stay as they are.
  std::vector<Texto> articulos;
  // Whether the word walked after `anteriores` others stays as it is.
  std::function<bool(std::size_t anteriores, bool ultima)> seQueda;
  std::function<std::string(Texto palabra)> cambiar;
};

// A phrase with a blank whose first word is a preposition, or that begins
// with a determiner or a conjunction that keeps it as it is.
bool FraseQueSeQueda(Texto texto, const ReglasDeFrase& reglas) {
  const std::size_t blanco = texto.find(' ');
  if (blanco != Texto::npos && EsPreposicion(texto.substr(0, blanco))) return true;
  static constexpr std::array<Texto, 8> kPrincipios = {"unos ", "unas ", "las ", "los ",
                                                       "del ",  "como ", "al ",  "que "};
  return EmpiezaConUnaDe(texto, kPrincipios) || EmpiezaConUnaDe(texto, reglas.articulos);
}

// The walk from the left over the words of a phrase (each after the first
// together with the blank in front of it): the adverbs and the words before a
// prepositional complement decide which words change.
std::string RecorrerFrase(Texto texto, const ReglasDeFrase& reglas) {
  if (texto.find(' ') != Texto::npos && FraseQueSeQueda(texto, reglas)) return std::string(texto);
  std::string resultado;
  std::size_t inicio = 0;
  std::size_t anteriores = 0;
  for (;;) {
    const std::size_t blanco = texto.find(' ', anteriores == 0 ? inicio : inicio + 1);
    if (blanco == Texto::npos) break;
    const Texto actual = texto.substr(inicio, blanco - inicio);
    const Texto despues = texto.substr(blanco + 1);
    const Texto resto = texto.substr(blanco);
    if (FraseQueSeQueda(despues, reglas)) {
      resultado += reglas.seQueda(anteriores, false) ? std::string(actual) : reglas.cambiar(actual);
      resultado += resto;
      return resultado;
    }
    const Texto desdeActual = texto.substr(inicio);
    const Texto primeraDesdeActual = desdeActual.substr(0, desdeActual.find(' '));
    static constexpr std::array<Texto, 13> kAdverbios = {
        "muy ", "no ",        "algo ",    "casi ", "cada ", "m\xE1s ", "mil ",
        "mal ", "reci\xE9n ", "siempre ", "tan ",  "poco ", "s\xF3lo "};
    const bool exenta = EmpiezaConUnaDe(desdeActual, kAdverbios) ||
                        TerminaEn(primeraDesdeActual, "mente") ||
                        Igual(despues.substr(0, despues.find(' ')), "por");
    std::string palabra(actual);
    if (!exenta && !reglas.seQueda(anteriores, false)) {
      palabra = reglas.cambiar(actual);
      if (reglas.pararTrasCambio) return resultado + palabra + std::string(resto);
    }
    resultado += palabra;
    if (reglas.unaMas) {
      const bool preposicion = EsPreposicion(SinBlancosIniciales(resto));
      return resultado + (preposicion ? std::string(resto) : reglas.cambiar(resto));
    }
    inicio = blanco;
    ++anteriores;
  }
  const Texto ultima = texto.substr(inicio);
  const bool seQueda =
      EsPreposicion(SinBlancosIniciales(ultima)) || reglas.seQueda(anteriores, true);
  return resultado + (seQueda ? std::string(ultima) : reglas.cambiar(ultima));
}

std::string FemeninoDeNumeral(Texto texto) {
  std::string t(texto);
  const auto cambiarTodos = [&t](Texto de, Texto a) {
    for (std::size_t i = 0; (i = SpanishLowerCaseText(t).find(de, i)) != std::string::npos;
         i += a.size()) {
      t.replace(i, de.size(), a);
    }
  };
  cambiarTodos("cientos", "cientas");
  cambiarTodos("uno", "una");
  if (TerminaEn(t, "un")) t += 'a';
  return t;
}

std::size_t PalabrasDeFrase(Texto texto) {
  return 1 + static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(),
                                                    [](char c) { return c == ' ' || c == '-'; }));
}

}  // namespace

std::string Pluralizar(bool ingles, std::string_view texto, const OpcionesDePlural& o) {
  if (ingles) return PluralIngles(texto, o);
  const bool variasPalabras = texto.find(' ') != Texto::npos;
  ReglasDeFrase reglas;
  reglas.unaMas = o.unaMas;
  reglas.pararTrasCambio = o.pararTrasCambio;
  if (!o.formaDeArticulo) reglas.articulos = {"la ", "una ", "el ", "un "};
  reglas.seQueda = [](std::size_t, bool) { return false; };
  reglas.cambiar = [&](Texto palabra) {
    return PluralDePalabraEspanola(palabra, o, variasPalabras);
  };
  return RecorrerFrase(texto, reglas);
}

std::string Femenizar(std::string_view texto, const OpcionesDeFemenino& o) {
  if (o.parte == kParteArticulo && !o.simple && texto.size() > 1) return FemeninoDeNumeral(texto);
  const std::size_t palabras = PalabrasDeFrase(texto);
  ReglasDeFrase reglas;
  reglas.unaMas = o.unaMas;
  reglas.pararTrasCambio = o.pararTrasCambio;
  reglas.articulos = {"la ", "una "};
  if (!o.formaDeArticulo) reglas.articulos.insert(reglas.articulos.end(), {"el ", "un "});
  // The word walked after as many others as the phrase has words but one is
  // at the place of the last word.
  reglas.seQueda = [&](std::size_t anteriores, bool ultima) {
    return o.conservarUltima && anteriores + 1 == palabras && (!ultima || palabras != 1);
  };
  reglas.cambiar = [](Texto palabra) { return FemeninoDePalabra(palabra); };
  return RecorrerFrase(texto, reglas);
}

}  // namespace parlino
