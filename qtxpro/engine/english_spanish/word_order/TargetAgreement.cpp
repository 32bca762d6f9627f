/*
 * Gives a Spanish output word the number and gender of the word it belongs to.
 * ObtenerGeneroNumeroDestino reads number, gender and the masculine-article flag from a noun or
 * determiner slot, in the form ConcordarPalabraDestino takes them. The latter edits a copy of the
 * word's sense record: forced choices come first, then English words with rules of their own, then
 * the table of determiner forms, and last the feminine and plural endings.
 * ObtenerClaseDeDeterminante picks the table row. An edit counts only once the copy is written
 * back to the sense.
 */
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"

#include <array>
#include <string>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaAdjetivo = 0;
constexpr uint8_t kCategoriaAdverbio = 2;
constexpr uint8_t kCategoriaPronombre = 5;
constexpr uint8_t kCategoriaSustantivo = 7;
constexpr uint8_t kCategoriaArticulo = 8;

// Forms by determiner class: singular neuter, masculine, feminine, then the
// same three in the plural.
using TFormas = std::array<const char*, 6>;
// The row is the class from ObtenerClaseDeDeterminante and the column is the gender, plus 3 in the
// plural: class 9 with number 2 and gender 2 reads column 5, "estas". Rows may not be moved, since
// the classes are plain indexes. Classes 4, 5, 10 and 26 to 45 are reached only through
// ClaseConcordancia. A literal such as "m\xED" "a" is split because the letter after it would
// otherwise be read as part of the hexadecimal escape.
const std::array<TFormas, 46> kFormasDeDeterminante = {{
    {"lo", "el", "la", "los", "los", "las"},
    {"uno", "un", "una", "unos", "unos", "unas"},
    {"todo", "todo", "toda", "todos", "todos", "todas"},
    {"todo lo que lo", "todo lo que el", "todo lo que la", "todo lo que los", "todo lo que los",
     "todo lo que las"},
    {"cuyo", "cuyo", "cuya", "cuyos", "cuyos", "cuyas"},
    {"todo", "todo", "toda", "todos", "todos", "todas"},
    {"todo lo que", "todo lo que", "toda la que", "todos lo que", "todos los que", "todas las que"},
    {"alguno", "alg\xFAn", "alguna", "algunos", "algunos", "algunas"},
    {"eso", "ese", "esa", "esos", "esos", "esas"},
    {"esto", "este", "esta", "estos", "estos", "estas"},
    {"uno", "un", "una", "unos", "unos", "unas"},
    {"todo lo", "todo el", "toda la", "todos los", "todos los", "todas las"},
    {"cualquier", "cualquier", "cualquiera", "cualesquier", "cualesquier", "cualesquiera"},
    {"ninguno", "ning\xFAn", "ninguna", "ninguno de los", "ninguno de los", "ninguna de las"},
    {"uno", "un", "una", "unos", "unos", "unas"},
    {"quien", "quien", "quien", "quienes", "quienes", "quienes"},
    {"esto", "\xE9ste", "\xE9sta", "estos", "\xE9stos", "\xE9stas"},
    {"aqu\xE9l", "aqu\xE9l", "aqu\xE9lla", "aqu\xE9llos", "aqu\xE9llos", "aqu\xE9llas"},
    {"a qui\xE9n", "a qui\xE9n", "a qui\xE9n", "a qui\xE9nes", "a qui\xE9nes", "a qui\xE9nes"},
    {"lo m\xEDo", "el m\xEDo", "la m\xED" "a", "los m\xEDos", "los m\xEDos", "las m\xED" "as"},
    {"lo tuyo", "el tuyo", "la tuya", "los tuyos", "los tuyos", "las tuyas"},
    {"lo de \xE9l", "el de \xE9l", "la de \xE9l", "los de \xE9l", "los de \xE9l", "las de \xE9l"},
    {"lo de ella", "el de ella", "la de ella", "los de ella", "los de ella", "las de ella"},
    {"lo de eso", "el de eso", "la de eso", "los de eso", "los de eso", "las de eso"},
    {"lo nuestro", "el nuestro", "la nuestra", "los nuestros", "los nuestros", "las nuestras"},
    {"lo de ellos", "el de ellos", "la de ellos", "los de ellos", "los de ellos", "las de ellos"},
    {"mucho", "mucho", "mucha", "muchos", "muchos", "muchas"},
    {"ambos", "ambos", "ambas", "ambos", "ambos", "ambas"},
    {"bastante", "bastante", "bastante", "bastantes", "bastantes", "bastantes"},
    {"bueno", "buen", "buena", "buenos", "buenos", "buenas"},
    {"cierto", "cierto", "cierta", "ciertos", "ciertos", "ciertas"},
    {"demasiado", "demasiado", "demasiada", "demasiados", "demasiados", "demasiadas"},
    {"gran", "gran", "gran", "grandes", "grandes", "grandes"},
    {"m\xE1s", "m\xE1s", "m\xE1s", "m\xE1s", "m\xE1s", "m\xE1s"},
    {"mejor", "mejor", "mejor", "mejores", "mejores", "mejores"},
    {"menos", "menos", "menos", "menos", "menos", "menos"},
    {"muy poco", "muy poco", "muy poca", "muy pocos", "muy pocos", "muy pocas"},
    {"peor", "peor", "peor", "peores", "peores", "peores"},
    {"poco", "poco", "poca", "pocos", "pocos", "pocas"},
    {"primero", "primer", "primera", "primeros", "primeros", "primeras"},
    {"sendo", "sendo", "senda", "sendos", "sendos", "sendas"},
    {"tanto", "tanto", "tanta", "tantos", "tantos", "tantas"},
    {"varios", "varios", "varias", "varios", "varios", "varias"},
    {"ellos", "ellos", "ellas", "ellos", "ellos", "ellas"},
    {"malo", "mal", "mala", "malos", "malos", "malas"},
    {"primero", "primer", "primera", "primeros", "primeros", "primeras"},
}};

// Reflexive words (index 1..9 of the reflexive list): masculine, feminine.
const std::array<std::array<const char*, 2>, 10> kReflexivos = {{{"", ""},
                                                                 {"mismo", "misma"},
                                                                 {"mismo", "misma"},
                                                                 {"mismo", "mismo"},
                                                                 {"misma", "misma"},
                                                                 {"mismo", "misma"},
                                                                 {"mismos", "mismas"},
                                                                 {"mismos", "mismas"},
                                                                 {"mismos", "mismas"},
                                                                 {"todos", "todas"}}};

bool Es(const TTira& t, const char* texto) { return IgualesSinMayusculas(TextoDe(t), texto); }

// The length is checked first, so a text shorter than the prefix never matches.
bool EmpiezaCon(const TTira& t, const char* inicio) {
  const std::string s = TextoDe(t);
  const std::size_t n = std::char_traits<char>::length(inicio);
  return s.size() >= n && CompararInicioConApostrofos(s.c_str(), inicio, static_cast<int32_t>(n)) == 0;
}

// The sense of w that its lexical reading settled on (with the letters
// allowed), or -1.
int32_t AcepcionDeLectura(TRegGlobalIng* e, int32_t w, const char* letras) {
  const char asignada = e->LetrasAsignadas[w];
  const char lexica = e->LetraLexica[w];
  auto entre = [letras](char c) { return c != '\0' && std::char_traits<char>::find(letras, std::char_traits<char>::length(letras), c) != nullptr; };
  // While the lexical choice is open or pending, the parse decides: its assigned letter is tested
  // and its chosen sense returned. Otherwise the letter fixed beforehand counts, with the
  // preselected sense.
  if ((lexica == kLetraAbierta || e->AcepcionPreseleccionada[w] == kAcepcionPendiente) &&
      entre(asignada)) {
    return e->AcepcionElegida[w];
  }
  if (entre(lexica)) return e->AcepcionPreseleccionada[w];
  return -1;
}

}  // namespace

// Finds the row of kFormasDeDeterminante for a sense, or -1 when it has none. A ClaseConcordancia
// other than 255 wins over the English text, which is how ConcordarPalabraDestino turns "all" into
// class 11.
int32_t ObtenerClaseDeDeterminante(const TRegAcepcion& r) {
  if (r.ClaseConcordancia != 255) return r.ClaseConcordancia;
  struct Clase {
    const char* ingles;
    int32_t clase;
  };
  static const Clase kComunes[] = {
      {"the", 0},        {"a", 1},           {"an", 1},           {"all", 2},
      {"all that", 3},   {"all it that", 6}, {"some", 7},         {"that", 8},
      {"those", 8},      {"all the", 11},    {"any", 12},         {"not any", 13},
      {"no any", 13},    {"no", 13},         {"none", 13},        {"one", 14},
      {"who", 15},       {"this one", 16},   {"these ones", 16},  {"that one", 17},
      {"those ones", 17}, {"whom", 18}};
  // Looked up only for pronouns: "his" as a pronoun is class 21, "el de él", while in another
  // category it gets -1 and keeps its own translation.
  static const Clase kPronombres[] = {{"mine", 19}, {"yours", 20}, {"his", 21}, {"hers", 22},
                                      {"its", 23},  {"ours", 24},  {"theirs", 25}};
  const char* ingles = TextoDe(r.TextoIngles);
  const bool pronombre = r.Categoria == kCategoriaPronombre;
  // The category decides here, so these two words cannot be in the lists: as pronouns they take
  // row 16, "éste", and otherwise row 9, "este".
  if (IgualesSinMayusculas(ingles, "this") || IgualesSinMayusculas(ingles, "these")) {
    return pronombre ? 16 : 9;
  }
  for (const Clase& c : kComunes) {
    if (CompararConApostrofos(ingles, c.ingles) == 0) return c.clase;
  }
  if (pronombre) {
    for (const Clase& c : kPronombres) {
      if (CompararConApostrofos(ingles, c.ingles) == 0) return c.clase;
    }
  }
  return -1;
}

bool ObtenerGeneroNumeroDestino(TRegGlobalIng* e, int32_t k, uint8_t& numero, uint8_t& genero,
                                uint8_t& articuloMasculino) {
  // The results are set before any test, so a caller that ignores a false answer still has
  // masculine singular and no article flag.
  numero = 1;
  genero = 1;
  articuloMasculino = 0;
  if (!EnOrdenDestino(e, k) || (LetraDe(e, k) != 'H' && LetraDe(e, k) != 'F')) return false;
  const int32_t w = OrigenDe(e, k);
  // Checked before w is used as an index into the forced-choice tables below.
  if (w < 0 || w >= ContarPalabrasDeOracion(e)) {
    InformarErrorInterno(k, "Palabra fuera de rango");
    return false;
  }
  const TRegAcepcion* r = RegistroDestino(e, k);
  if (r == nullptr) {
    InformarErrorInterno(k, "Acepci\xF3n fuera de rango");
    return false;
  }
  // A forced number or gender replaces that of the sense; 0 means that nothing was forced.
  numero = e->NumeroForzado[w] != 0 ? e->NumeroForzado[w] : r->Numero;
  genero = e->GeneroForzado[w] != 0 ? e->GeneroForzado[w] : r->Genero;
  // The flag holds only below the plural: a sense with GeneroTraduccion 5 gives 1 for number 1 and
  // 0 for number 2, so its plural article follows its real gender.
  articuloMasculino = numero < 2 && r->GeneroTraduccion == 5 ? 1 : 0;
  return true;
}

// Changes the sense shown at output slot k. Number 0 is taken as singular and a gender of 3 or
// more as masculine, while gender 0 stays and selects the neuter column. A nonzero forzar lets
// words through that are neither 'A', 'I' nor 'H' and have no determiner class.
void ConcordarPalabraDestino(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t k,
                             uint8_t numero, uint8_t genero, uint8_t articuloMasculino,
                             uint8_t forzar) {
  if (!EnOrdenDestino(e, k)) return;
  const int32_t w = OrigenDe(e, k);
  const int32_t j = SentidoDe(e, k);
  TAcepcion* objeto = AcepcionDePalabra(e, w, j);
  if (objeto == nullptr) {
    InformarErrorInterno(k, "Acepci\xF3n fuera de rango");
    return;
  }
  // All edits are made on this copy. The steps below call escribir as soon as they change
  // something, because later steps can return early and the change would be lost.
  TRegAcepcion r;
  objeto->Leer(r);
  auto escribir = [&]() { objeto->Escribir(r); };
  // Kept because the rule for "all" treats a given 0 like a plural, which can no longer be seen
  // once numero has become 1.
  const uint8_t numeroDado = numero;
  if (numero == 0) numero = 1;
  // Also keeps the column index in range: gender is at most 2, so base plus gender is at most 5.
  if (genero >= 3) genero = 1;
  const char letra = LetraDe(e, k);
  const char asignada = e->LetrasAsignadas[w];

  // For a word read as 'H' or 'F' whose translation has gender 4, only a forced feminine counts
  // and a forced masculine leaves the given gender. A word assigned 'I' takes the forced gender
  // whatever it is.
  if (e->GeneroForzado[w] != 0) {
    const int32_t lectura = AcepcionDeLectura(e, w, "HF");
    if (lectura >= 0 && ObtenerGeneroTraduccionAcepcion(e, w, lectura) == 4) {
      if (e->GeneroForzado[w] == 2) genero = 2;
    } else if (asignada == 'I') {
      genero = e->GeneroForzado[w];
    }
  }
  // The same for number, with 'H' alone: given 1 and forced 2 the result is 2, but given 2 and
  // forced 1 it stays 2.
  if (e->NumeroForzado[w] != 0) {
    if (AcepcionDeLectura(e, w, "H") >= 0) {
      if (e->NumeroForzado[w] == 2) numero = 2;
    } else if (asignada == 'I') {
      numero = e->NumeroForzado[w];
    }
  }

  // Runs after the forced choices so that the segment gets the final number and gender. When the
  // segment was handled there, or the word is an ordinal in figures, no ending may be added here.
  if (letra == 'A' && (ConcordarSegmentoDestino(contexto, e, k, j, numero, genero) ||
                       EsOrdinalEnCifrasAcepcion(e, w, j))) {
    return;
  }
  const uint8_t articuloFemenino = r.GeneroTraduccion == 5 ? 5 : 0;
  // Class 0 or none: the remaining determiner classes get their text from the table further down.
  // The masculine swaps only the first two letters, so "lo mismo" becomes "el mismo". The feminine
  // ending is put on before the plural one, since the plural is built from the feminine form.
  if (asignada == 'F' && r.Subcategoria == 3 && ObtenerClaseDeDeterminante(r) <= 0) {
    if (genero == 1 && EmpiezaCon(r.Traduccion, "lo ")) {
      std::string t = TextoDe(r.Traduccion);
      t.replace(0, 2, "el");
      r.Traduccion.AssignString(t);
    }
    if (genero == 2) FemenizarTira(r.Traduccion, 0, 0, r.Categoria, r.GeneroTraduccion, 0, 0);
    if (numero == 2) PluralizarTira(0, r.Traduccion, 5, 0, 0, 0, articuloFemenino, 0);
    escribir();
  }
  if (genero == 2 && asignada == 'F' && Es(r.TextoIngles, "many")) {
    FemenizarTira(r.Traduccion, 0, 0, r.Categoria, r.GeneroTraduccion, 0, 0);
    escribir();
  }
  // Before certain words "all" needs the article with it, "todas las" and not "todas". Class 11 is
  // stored both in this copy, where the class lookup below finds it, and in the chosen sense of
  // the word.
  if (r.Categoria != kCategoriaAdverbio && Es(r.TextoIngles, "all")) {
    auto claseTodos = [&]() {
      r.ClaseConcordancia = 11;
      escribir();
      PonerClaseConcordanciaAcepcion(e, w, e->AcepcionElegida[w], 11);
    };
    const char siguiente = LetraDe(e, k + 1);
    if ((siguiente == 'H' && ObtenerTipoPluralAcepcion(e, OrigenDe(e, k + 1), SentidoDe(e, k + 1)) == 3) ||
        (siguiente == 'F' && SubcategoriaDe(e, k + 1) == 5)) {
      claseTodos();
    } else if ((numero == 2 || numeroDado == 0) && EnOrdenDestino(e, k + 1) && siguiente != 'I' &&
               siguiente != 'F' && siguiente != ' ') {
      // An adjective after "all" qualifies only with subcategory 1, 5 or 8 and above, except 255;
      // other letters count as 1 and pass. Right after a 'K' word the next word must in addition
      // be an 'H', or an 'A' followed by an 'H'.
      const int32_t t = siguiente == 'A' ? SubcategoriaDe(e, k + 1) : 1;
      if ((t == 1 || t == 5 || (t > 7 && t != 255)) &&
          (k == 0 || LetraDe(e, k - 1) != 'K' || siguiente == 'H' ||
           (EnOrdenDestino(e, k + 2) && siguiente == 'A' && LetraDe(e, k + 2) == 'H'))) {
        claseTodos();
      }
    }
  }
  int32_t reflexivo = 0;
  // The index is checked against 1..9 because row 0 is empty and would erase the translation. A
  // neuter gender becomes masculine here and stays so for all the steps below.
  if (asignada != 'F' && BuscarPronombreReflexivo(TextoDe(r.TextoIngles), reflexivo) &&
      reflexivo >= 1 && reflexivo <= 9) {
    if (genero == 0) genero = 1;
    // Rows 3 and 4 hold the same word twice, so their gender is fixed: index 4 gives "misma" even
    // when the gender passed is 1.
    r.Traduccion.AssignPChar(kReflexivos[static_cast<std::size_t>(reflexivo)][genero == 2 ? 1 : 0]);
    escribir();
  }
  // "they" becomes "ellas" only when PosicionInglesa is neither of these two values; "we" and
  // "you" have no such condition.
  const bool delDiccionario = r.PosicionInglesa != -1 && r.PosicionInglesa != -113;
  if (genero == 2 && Es(r.TextoIngles, "they") && delDiccionario) {
    r.Traduccion.AssignPChar("ellas");
    escribir();
  } else if (genero == 2 && Es(r.TextoIngles, "we")) {
    r.Traduccion.AssignPChar("nosotras");
    escribir();
  } else if (numero == 2 && Es(r.TextoIngles, "you")) {
    // A leading "a " is carried over, so a translation with the preposition becomes "a vosotras"
    // and not "vosotras".
    const char* forma = genero == 2 ? "vosotras" : "vosotros";
    r.Traduccion.AssignString(EmpiezaCon(r.Traduccion, "a ") ? std::string("a ") + forma : forma);
    escribir();
  }

  // -1 means no table form. A word whose reading was fixed beforehand keeps it and can only get
  // endings.
  int32_t c = -1;
  if (e->LetraLexica[w] == kLetraAbierta || e->AcepcionPreseleccionada[w] == kAcepcionPendiente) {
    c = ObtenerClaseDeDeterminante(r);
  }
  {
    // The text tested is that of the sense the parse chose, which need not be the one at this
    // slot. Translations such as "qué", "único", "nada" or "un poco de" share an English word with
    // a table row but are not forms of it, so the class is dropped to save them from being
    // overwritten.
    TTira elegida(1, 1);
    ObtenerTextoTraduccionAcepcion(e, w, e->AcepcionElegida[w], elegida);
    const bool ante = e->LetrasAsignadas[w + 1] == 'G';
    if ((c == 1 && Es(elegida, "qu\xE9")) || (c == 14 && letra != 'F') ||
        (c == 14 && Es(elegida, "\xFAnico")) || (c == 2 && Es(elegida, "todo lo")) ||
        (c == 13 && Es(elegida, "nada")) ||
        (c == 7 && (Es(elegida, "un poco de") || Es(elegida, "una parte")))) {
      c = -1;
    } else if (c == 13 && ante) {
      // Before a word assigned 'G' the table is not used: the feminine becomes "ninguna" and any
      // other gender keeps its translation.
      c = -1;
      if (genero == 2) {
        r.Traduccion.AssignPChar("ninguna");
        escribir();
      }
    }
  }
  // The remaining words end here, with whatever the steps above have already written.
  if (letra != 'A' && letra != 'I' && letra != 'H' && forzar == 0 && c < 0) return;
  if (c == 14 && (Es(r.Traduccion, "que debe") || Es(r.Traduccion, "que") ||
                  Es(r.Traduccion, "que est\xE1"))) {
    escribir();
    return;
  }
  const bool traduccionFija = Es(r.Traduccion, "por") || Es(r.Traduccion, "que est\xE1") ||
                              Es(r.Traduccion, "que debe") || Es(r.Traduccion, "que");
  // The upper bound matters because ClaseConcordancia can hold values beyond the table; a class
  // such as 60 falls through to the ending rules. Class 1 is left out for 'A' and 'H' words and
  // for the fixed translations above, and class 0 for "mientras".
  const bool tabla = (c > 1 && c < static_cast<int32_t>(kFormasDeDeterminante.size())) ||
                     (c == 1 && letra != 'A' && letra != 'H' && !traduccionFija) ||
                     (c == 0 && !Es(r.Traduccion, "mientras"));
  // A figure is masculine in Spanish ("el 2", "el 2016", "el 22 de noviembre"):
  // a definite article that no gendered word gives its gender is never the
  // neuter "lo" before one.
  if (c == 0 && genero == 0 && EnOrdenDestino(e, k + 1)) {
    const char* siguiente = TraduccionDe(e, k + 1);
    if (siguiente[0] >= '0' && siguiente[0] <= '9') genero = 1;
  }
  if (tabla) {
    const TFormas& formas = kFormasDeDeterminante[static_cast<std::size_t>(c)];
    const std::size_t base = numero == 2 ? 3 : 0;
    // For these classes the flag overrides the gender: class 0 with number 1 and gender 2 gives
    // "el" where column 2 would give "la".
    if (articuloMasculino != 0 && (c == 0 || c == 1 || c == 3 || c == 7 || c == 10 || c == 11)) {
      r.Traduccion.AssignPChar(formas[base + 1]);
    } else if ((c == 13 || c == 14) && asignada == 'F' && genero == 1) {
      // A determiner of class 13 or 14 takes the full form from the neuter column, "ninguno" or
      // "uno", in place of the short "ningún" or "un".
      r.Traduccion.AssignPChar(formas[base]);
    } else if (!(c == 12 && asignada == 'A')) {
      r.Traduccion.AssignPChar(formas[base + genero]);
    }
    // Returns after a table form because it already has its gender and number; the rules below
    // would put a second ending on it.
    escribir();
    return;
  }

  const bool adjetivo = r.Categoria == kCategoriaAdjetivo;
  const uint8_t participio = adjetivo && r.Tiempo == 20 ? 1 : 0;
  if (letra == 'A') {
    // Steps back over the run of 'C' words right before the adjective: with 'C' at slots 3 and 4
    // and k = 5, p ends as 3; with none, p stays k.
    int32_t p = k;
    while (p > 0 && LetraDe(e, p - 1) == 'C') --p;
    // Written first so that the stored sense is up to date when PonerRelativoEnParticipio works on
    // the state. If that call succeeds, the word is finished and gets no endings.
    escribir();
    if (PonerRelativoEnParticipio(contexto, e, k, p, numero == 2 ? 6 : 3, genero, 0)) {
      return;
    }
  }
  // The extra text follows the gender of the word's own translation and not the gender passed in.
  if (r.GeneroTraduccion == 2 && r.AdicionalConcuerda != 0) {
    FemenizarTira(r.TextoAdicional, 0, participio, r.Categoria, r.GeneroTraduccion, 0, 0);
  }
  const int32_t sub = r.Subcategoria;
  // A cardinal that ends in "uno" is cut before its masculine noun ("un
  // perro", "veintiún años"): the feminine has its own step below, and the
  // masculine kept the form a cardinal has alone ("Vi a uno perro"), which
  // it keeps where no noun follows ("el único uno en problemas").
  if (genero == 1 && adjetivo && sub == 8 && letra == 'A' && EnOrdenDestino(e, k + 1) &&
      (LetraDe(e, k + 1) == 'H' || LetraDe(e, k + 1) == 'A')) {
    // "treinta y uno" loses its last letter and gives "treinta y un"; in "veintiuno" the last
    // three letters are replaced, giving "veintiún" with its accent. The comparison is
    // case-sensitive.
    std::string t = TextoDe(r.Traduccion);
    if (t == "uno" || t.ends_with(" uno")) {
      t.pop_back();
      r.Traduccion.AssignString(t);
    } else if (t.ends_with("iuno")) {
      t.replace(t.size() - 3, 3, "\xFAn");
      r.Traduccion.AssignString(t);
    }
  }
  if (genero == 2) {
    if (!adjetivo) {
      // Words that are not adjectives change only when their translation has gender 4, or as
      // articles without the masculine-article flag and other than "por". A nonzero
      // MarcaCompuesto2 prevents both.
      if (r.MarcaCompuesto2 == 0 &&
          (r.GeneroTraduccion == 4 || (r.Categoria == kCategoriaArticulo && articuloMasculino == 0 &&
                                       !Es(r.Traduccion, "por")))) {
        FemenizarTira(r.Traduccion, 0, 0, r.Categoria, r.GeneroTraduccion, 0, 0);
      }
    } else if ((sub == 1 || (sub >= 3 && sub <= 11)) && r.AdjetivoInvariable == 0 &&
               // "de ojos azules" keeps the gender of its own noun, as it keeps its number.
               r.MarcaCompuesto1 == 0 &&
               !((r.TipoDeConcordanciaAdjetiva == 1 || r.TipoDeConcordanciaAdjetiva == 2) &&
                 r.Tiempo != 20 && sub != 8 && sub != 9)) {
      // "ambos" has no singular, so the slot's letter is blanked and the text is not given a
      // feminine ending.
      if (numero == 1 && Es(r.Traduccion, "ambos")) {
        e->LetrasDestino[k] = ' ';
      } else if (sub == 8 && r.PalabrasExtra > 0 && EmpiezaCon(r.Traduccion, "otros ")) {
        // Only "otros" changes, by its fourth letter: "otros dos" becomes "otras dos", and the
        // figure word after it stays as it is.
        std::string t = TextoDe(r.Traduccion);
        t[3] = 'a';
        r.Traduccion.AssignString(t);
      } else if (sub == 8) {
        // A cardinal changes only in its "-cientos" and "uno"/"un" parts
        // ("doscientas", "veintiuna"); the word rule made "cinca", "das".
        FemenizarTira(r.Traduccion, 0, 0, kCategoriaArticulo, 0, 0, 0);
      } else {
        FemenizarTira(r.Traduccion, r.ClaseFemenina, participio, r.Categoria, r.GeneroTraduccion,
                      0, static_cast<uint8_t>(sub));
      }
    } else if (r.TipoDeCompuesto == 8 && Es(r.TextoAdicional, "solo")) {
      // Runs before the plural step, which turns this "sola" into "solas" when the adjective is
      // invariable.
      r.TextoAdicional.AssignPChar("sola");
    }
  }
  const uint8_t opcionPlural = r.IndicadoresTraduccion[1] == 1 ? 1 : 0;
  if (numero == 2 && r.MarcaCompuesto1 == 0) {
    // Only words that are not adjectives let their extra text take the plural; both adjective
    // branches clear this.
    bool adicional = true;
    if (adjetivo && r.AdjetivoInvariable != 0) {
      r.Persona = 6;
      if (r.TipoDeCompuesto == 8) {
        if (Es(r.TextoAdicional, "solo")) r.TextoAdicional.AssignPChar("solos");
        if (Es(r.TextoAdicional, "sola")) r.TextoAdicional.AssignPChar("solas");
      }
      adicional = false;
    } else if (adjetivo) {
      // Cardinals, subcategory 8, are left out because they have no plural ending to gain.
      // Together with the feminine rule, outside subcategories 8 and 9, agreement type 1 changes
      // only for number, type 3 only for gender and type 2 for neither. Tiempo 20 sets the type
      // aside in both rules.
      if ((sub == 1 || (sub >= 3 && sub <= 7) || (sub >= 9 && sub <= 11)) &&
          !((r.TipoDeConcordanciaAdjetiva == 2 || r.TipoDeConcordanciaAdjetiva == 3) && r.Tiempo != 20)) {
        PluralizarTira(0, r.Traduccion, r.Categoria, 0, participio, 0, r.GeneroTraduccion, 0);
      }
      adicional = false;
    } else if (r.Categoria == kCategoriaSustantivo) {
      // A noun of subcategory 5 keeps its text, but its extra text can still become plural below.
      if (sub != 5) {
        PluralizarTira(0, r.Traduccion, r.Categoria, r.TipoPlural, 0, 0, r.GeneroTraduccion,
                       opcionPlural);
      }
    } else if (r.Categoria == kCategoriaArticulo) {
      // Articles not covered by the table become plural only under the letter 'X'.
      if (letra == 'X') {
        PluralizarTira(0, r.Traduccion, r.Categoria, 0, 0, 0, r.GeneroTraduccion, opcionPlural);
      }
    } else {
      PluralizarTira(0, r.Traduccion, r.Categoria, 0, 0, 0, r.GeneroTraduccion, opcionPlural);
    }
    if (adicional && r.AdicionalConcuerda != 0) {
      const uint8_t tipoPlural = r.Categoria == kCategoriaSustantivo ? r.TipoPlural : 0;
      PluralizarTira(0, r.TextoAdicional, 0, tipoPlural, 0, 0, r.GeneroTraduccion, opcionPlural);
    }
  }
  // The reverse step: an adjective of subcategory 5 that is not plural here is brought back to the
  // singular. It depends on a function of the dictionary library, so without that function, or
  // when it answers false, the translation stays as it was.
  if (numero != 2 && sub == 5 && adjetivo && !Es(r.Traduccion, "m\xE1s") &&
      !Es(r.Traduccion, "ambos") && r.TipoDeConcordanciaAdjetiva != 2 &&
      r.TipoDeConcordanciaAdjetiva != 3 && DictionaryLibrary.Despluralizar != nullptr) {
    std::array<char, 101> singular{};
    if (DictionaryLibrary.Despluralizar(contexto, TextoDe(r.Traduccion), singular.data(), false,
                                        false, nullptr)) {
      r.Traduccion.AssignPChar(singular.data());
    }
  }
  // The endings above were made only in the copy; without this last write they would all be lost.
  escribir();
}

}  // namespace parlino
