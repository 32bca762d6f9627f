// The engine's constant word tables, which the plural and feminine routines
// of the dictionary library share: Spanish prepositions, agreed determiner
// and quantifier forms, English reflexives and word prefixes. Texts are cp1252;
// their users compare them without regard to case.
#pragma once

#include <array>

namespace parlino {

inline constexpr std::array<const char*, 20> PreposicionesEspanolas = {
    "a", "ante", "bajo", "cabe", "como", "con", "contra", "de", "desde", "en", "entre", "hacia",
    "hasta", "para", "por", "seg\xFAn", "sin", "so", "sobre", "tras"
};

// FormasConcordadas[row][number - 1][gender - 1]: number 1 singular, 2
// plural; gender 1 neuter, 2 masculine, 3 feminine. Rules address rows by
// number, so rows that repeat another (1, 10, 14; 2, 5; 39, 45) all stay.
inline constexpr int kFilasConcordadas = 46;
inline constexpr const char* FormasConcordadas[kFilasConcordadas][2][3] = {
    {{"lo", "el", "la"}, {"los", "los", "las"}},  // 0
    {{"uno", "un", "una"}, {"unos", "unos", "unas"}},  // 1
    {{"todo", "todo", "toda"}, {"todos", "todos", "todas"}},  // 2
    {{"todo lo que lo", "todo lo que el", "todo lo que la"},  // 3
     {"todo lo que los", "todo lo que los", "todo lo que las"}},
    {{"cuyo", "cuyo", "cuya"}, {"cuyos", "cuyos", "cuyas"}},  // 4
    {{"todo", "todo", "toda"}, {"todos", "todos", "todas"}},  // 5
    {{"todo lo que", "todo lo que", "toda la que"},  // 6
     {"todos lo que", "todos los que", "todas las que"}},
    {{"alguno", "alg\xFAn", "alguna"}, {"algunos", "algunos", "algunas"}},  // 7
    {{"eso", "ese", "esa"}, {"esos", "esos", "esas"}},  // 8
    {{"esto", "este", "esta"}, {"estos", "estos", "estas"}},  // 9
    {{"uno", "un", "una"}, {"unos", "unos", "unas"}},  // 10
    {{"todo lo", "todo el", "toda la"}, {"todos los", "todos los", "todas las"}},  // 11
    {{"cualquier", "cualquier", "cualquiera"},  // 12
     {"cualesquier", "cualesquier", "cualesquiera"}},
    {{"ninguno", "ning\xFAn", "ninguna"},  // 13
     {"ninguno de los", "ninguno de los", "ninguna de las"}},
    {{"uno", "un", "una"}, {"unos", "unos", "unas"}},  // 14
    {{"quien", "quien", "quien"}, {"quienes", "quienes", "quienes"}},  // 15
    {{"esto", "\xE9ste", "\xE9sta"}, {"estos", "\xE9stos", "\xE9stas"}},  // 16
    {{"aqu\xE9l", "aqu\xE9l", "aqu\xE9lla"}, {"aqu\xE9llos", "aqu\xE9llos", "aqu\xE9llas"}},  // 17
    {{"a qui\xE9n", "a qui\xE9n", "a qui\xE9n"},  // 18
     {"a qui\xE9nes", "a qui\xE9nes", "a qui\xE9nes"}},
    {{"lo m\xEDo", "el m\xEDo", "la m\xED" "a"},  // 19
     {"los m\xEDos", "los m\xEDos", "las m\xED" "as"}},
    {{"lo tuyo", "el tuyo", "la tuya"}, {"los tuyos", "los tuyos", "las tuyas"}},  // 20
    {{"lo de \xE9l", "el de \xE9l", "la de \xE9l"},  // 21
     {"los de \xE9l", "los de \xE9l", "las de \xE9l"}},
    {{"lo de ella", "el de ella", "la de ella"},  // 22
     {"los de ella", "los de ella", "las de ella"}},
    {{"lo de eso", "el de eso", "la de eso"}, {"los de eso", "los de eso", "las de eso"}},  // 23
    {{"lo nuestro", "el nuestro", "la nuestra"},  // 24
     {"los nuestros", "los nuestros", "las nuestras"}},
    {{"lo de ellos", "el de ellos", "la de ellos"},  // 25
     {"los de ellos", "los de ellos", "las de ellos"}},
    {{"mucho", "mucho", "mucha"}, {"muchos", "muchos", "muchas"}},  // 26
    {{"ambos", "ambos", "ambas"}, {"ambos", "ambos", "ambas"}},  // 27
    {{"bastante", "bastante", "bastante"}, {"bastantes", "bastantes", "bastantes"}},  // 28
    {{"bueno", "buen", "buena"}, {"buenos", "buenos", "buenas"}},  // 29
    {{"cierto", "cierto", "cierta"}, {"ciertos", "ciertos", "ciertas"}},  // 30
    {{"demasiado", "demasiado", "demasiada"}, {"demasiados", "demasiados", "demasiadas"}},  // 31
    {{"gran", "gran", "gran"}, {"grandes", "grandes", "grandes"}},  // 32
    {{"m\xE1s", "m\xE1s", "m\xE1s"}, {"m\xE1s", "m\xE1s", "m\xE1s"}},  // 33
    {{"mejor", "mejor", "mejor"}, {"mejores", "mejores", "mejores"}},  // 34
    {{"menos", "menos", "menos"}, {"menos", "menos", "menos"}},  // 35
    {{"muy poco", "muy poco", "muy poca"}, {"muy pocos", "muy pocos", "muy pocas"}},  // 36
    {{"peor", "peor", "peor"}, {"peores", "peores", "peores"}},  // 37
    {{"poco", "poco", "poca"}, {"pocos", "pocos", "pocas"}},  // 38
    {{"primero", "primer", "primera"}, {"primeros", "primeros", "primeras"}},  // 39
    {{"sendo", "sendo", "senda"}, {"sendos", "sendos", "sendas"}},  // 40
    {{"tanto", "tanto", "tanta"}, {"tantos", "tantos", "tantas"}},  // 41
    {{"varios", "varios", "varias"}, {"varios", "varios", "varias"}},  // 42
    {{"ellos", "ellos", "ellas"}, {"ellos", "ellos", "ellas"}},  // 43
    {{"malo", "mal", "mala"}, {"malos", "malos", "malas"}},  // 44
    {{"primero", "primer", "primera"}, {"primeros", "primeros", "primeras"}},  // 45
};

// The form of a row, number and gender as above; "" when any is out of range.
constexpr const char* FormaConcordada(int fila, int numero, int genero) {
  if (fila < 0 || fila >= kFilasConcordadas || numero < 1 || numero > 2 || genero < 1 ||
      genero > 3) {
    return "";
  }
  return FormasConcordadas[fila][numero - 1][genero - 1];
}

// Rows 1..9 (row 0 is empty): the English word, then the masculine and the
// feminine Spanish form.
inline constexpr const char* ReflexivosIngleses[10][3] = {
    {"", "", ""},
    {"myself", "mismo", "misma"},
    {"yourself", "mismo", "misma"},
    {"himself", "mismo", "mismo"},
    {"herself", "misma", "misma"},
    {"itself", "mismo", "misma"},
    {"ourselves", "mismos", "mismas"},
    {"yourselves", "mismos", "mismas"},
    {"themselves", "mismos", "mismas"},
    {"all", "todos", "todas"},
};

// Entries 1..40 (entry 0 is empty); entry k of the Spanish table is the
// equivalent of entry k of the English one.
inline constexpr int kNumeroDePrefijos = 40;
inline constexpr std::array<const char*, kNumeroDePrefijos + 1> PrefijosIngleses = {
    "",
    "extra", "bi", "retro", "uni", "non", "pro", "pre", "sub", "tri", "anti", "arch", "auto",
    "hypo", "meta", "mono", "over", "poly", "post", "semi", "self", "vice", "ex", "hyper",
    "infra", "inter", "re", "super", "supra", "trans", "ultra", "under", "counter", "multi",
    "mis", "un", "maxi", "mini", "neo", "cyber", "e-"
};
inline constexpr std::array<const char*, kNumeroDePrefijos + 1> PrefijosEspanoles = {
    "",
    "extra", "bi", "retro", "uni", "poco", "pro", "pre", "sub", "tri", "anti", "archi", "auto",
    "hipo", "meta", "mono", "sobre", "poli", "post", "semi", "mismo", "vice", "ex", "hiper",
    "infra", "inter", "re", "super", "supra", "trans", "ultra", "bajo", "contra", "multi",
    "mis", "un", "maxi", "mini", "neo", "ciber", "electr\xF3nico"
};
// Whether the Spanish prefix may also stand as a word of its own.
inline constexpr std::array<bool, kNumeroDePrefijos + 1> PrefijosEspanolesSueltos = {
    false,
    true, true, true, true, false, true, true, true, true, true, true, true, true, true, true,
    true, true, true, true, true, true, true, true, true, true, true, true, true, true, true,
    false, true, true, true, true, true, true, true, true, true
};

}  // namespace parlino
