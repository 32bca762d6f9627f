/*
 * Turns the ordered target words of a sentence into its final text. ConstruirTextoDeSalida walks
 * the positions from 0, asks ConstruirTextoDeSalidaPalabra for the text of each, skips the empty
 * ones, lets neighbouring texts contract and joins them with blanks. The word builder inflects the
 * word, adapts it to formal or familiar address, puts articles, marks and inserted texts around it
 * and sets the capitals. With modo 0 it gives the interpretation text instead, which leaves by a
 * much shorter path. Building a word also writes to the target state, so the order of the target
 * words must be settled before.
 */
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"

#include <array>
#include <cstring>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SpanishSurfaceContractions.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/phrases/InterpretationText.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

namespace parlino {

namespace {

// Values of TRegAcepcion::Categoria. They are a different coding from the letters that LetraDe
// returns, such as 'K' or 'A', and the two must not be mixed.
constexpr uint8_t kCategoriaAdjetivo = 0;
constexpr uint8_t kCategoriaPronombre = 5;
constexpr uint8_t kCategoriaSustantivo = 7;

// Articles by number (1, 2) and gender (0 neuter, 1, 2); definite first.
constexpr std::array<std::array<const char*, 3>, 2> kDefinidos = {{{"lo", "el", "la"},
                                                                   {"los", "los", "las"}}};
constexpr std::array<std::array<const char*, 3>, 2> kIndefinidos = {{{"uno", "un", "una"},
                                                                     {"unos", "unos", "unas"}}};
// Indexed by the Marca of the word's output record: 3 gives "de la ". Entry 0 is empty and stands
// for no contraction.
constexpr std::array<const char*, 6> kContraccionesDe = {"",       "de ",     "del ",
                                                         "de la ", "de las ", "de los "};

// One replacement: a word of the given category whose whole text equals one of the forms in desde
// becomes hacia. Places of desde that a row does not fill are null, and the search skips them.
struct TCambioDeTrato {
  uint8_t categoria;
  const char* ingles;  // the English form the row needs; null any
  std::array<const char*, 4> desde;
  const char* hacia;
};

// Formal address set: the familiar forms become usted forms.
const TCambioDeTrato kTratoFormal[] = {
    {kCategoriaPronombre, nullptr, {"t\xFA", "ti", "tu", "t\xED"}, "usted"},
    {kCategoriaAdjetivo, nullptr, {"tuyo"}, "suyo"},
    {kCategoriaAdjetivo, nullptr, {"tuya"}, "suya"},
    {kCategoriaAdjetivo, nullptr, {"tuyos"}, "suyos"},
    {kCategoriaAdjetivo, nullptr, {"tuyas"}, "suyas"},
    {kCategoriaPronombre, nullptr, {"a t\xED", "a ti"}, "a usted"},
    {kCategoriaPronombre, nullptr, {"a vosotros", "a vosotras"}, "a ustedes"},
    {kCategoriaPronombre, nullptr, {"vosotros", "vosotras"}, "ustedes"},
    {kCategoriaPronombre, nullptr, {"t\xED mismo", "ti mismo"}, "usted mismo"},
    {kCategoriaPronombre, nullptr, {"t\xED misma", "ti misma"}, "usted misma"},
    {kCategoriaAdjetivo, nullptr, {"tu", "vuestro", "vuestra"}, "su"},
    {kCategoriaAdjetivo, nullptr, {"tus", "vuestros", "vuestras"}, "sus"},
};

// Formal address clear: usted forms become familiar ones.
const TCambioDeTrato kTratoFamiliar[] = {
    {kCategoriaPronombre, nullptr, {"usted"}, "t\xFA"},
    {kCategoriaPronombre, nullptr, {"a usted"}, "a ti"},
    {kCategoriaPronombre, nullptr, {"a ustedes"}, "a vosotros"},
    {kCategoriaPronombre, nullptr, {"ustedes"}, "vosotros"},
    {kCategoriaPronombre, nullptr, {"usted mismo"}, "t\xED mismo"},
    {kCategoriaPronombre, nullptr, {"usted misma"}, "t\xED misma"},
    {kCategoriaAdjetivo, "your", {"su"}, "tu"},
    {kCategoriaAdjetivo, "your", {"sus"}, "tus"},
    {kCategoriaAdjetivo, "yours", {"suyo"}, "tuyo"},
    {kCategoriaAdjetivo, "yours", {"suya"}, "tuya"},
    {kCategoriaAdjetivo, "yours", {"suyos"}, "tuyos"},
    {kCategoriaAdjetivo, "yours", {"suyas"}, "tuyas"},
};

bool Igual(const std::string& a, const char* b) {
  return CompararConApostrofos(a.c_str(), b) == 0;
}

// The length test comes first because a text shorter than inicio cannot begin with it: "a e" is
// refused for "a el " without comparing.
bool Empieza(const std::string& t, const char* inicio) {
  const std::size_t n = std::strlen(inicio);
  return t.size() >= n && CompararInicioConApostrofos(t.c_str(), inicio, static_cast<int32_t>(n)) == 0;
}

// Works byte by byte, which fits the one-byte accented characters used in this file's literals,
// such as \xFA for "ú".
std::string Minusculas(std::string t) {
  for (char& c : t) c = SpanishLowerCase(c);
  return t;
}

// At most one row is applied, since the search returns at the first match and a replaced word is
// not looked up again. The comparison takes the whole text, so "a ti" needs its own row besides
// "ti".
void AplicarTrato(std::string& w, const TRegAcepcion& r, uint8_t formal) {
  const auto aplicar = [&](const auto& tabla) {
    for (const TCambioDeTrato& fila : tabla) {
      if (fila.categoria != r.Categoria) continue;
      // The English form tells apart equal Spanish words: a "su" that comes from "your" turns into
      // "tu", while a "su" from "his" stays.
      if (fila.ingles != nullptr && CompararConApostrofos(TextoDe(r.TextoIngles), fila.ingles) != 0) {
        continue;
      }
      for (const char* desde : fila.desde) {
        if (desde != nullptr && Igual(w, desde)) {
          w = fila.hacia;
          return;
        }
      }
    }
  };
  if (formal != 0) {
    aplicar(kTratoFormal);
  } else {
    aplicar(kTratoFamiliar);
  }
}

// AplicarMayusculasATexto works on a TTira, so the string is copied into one and back.
void Mayusculas(uint8_t primeraSolo, std::string& t, uint8_t tipo, uint8_t cadaPalabra) {
  TTira tira(1, 1);
  tira.AssignString(t);
  AplicarMayusculasATexto(primeraSolo, tira, tipo, cadaPalabra);
  t = TextoDe(tira);
}

// The cut of a verb text before which an adverb is inserted: after its first
// word, and past "no" + clitic or a proclitic.
std::size_t CorteDeInsercion(const std::string& w, bool verbo) {
  // Gives the position of a blank, or npos when there is no place to cut. "ha visto" is cut at 2,
  // "me ha visto" at 5 and "no me ha visto" at 8, so in each case the cut falls right after "ha".
  std::size_t corte = w.find(' ');
  if (corte == std::string::npos || !verbo) return corte;
  auto palabraDesde = [&w](std::size_t desde) {
    const std::size_t fin = w.find(' ', desde);
    return Minusculas(w.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde));
  };
  auto pasarPalabra = [&w](std::size_t desde) {
    // npos has to be passed on untouched: npos + 1 wraps to 0 and the search would start again at
    // the beginning of the text.
    return desde == std::string::npos ? desde : w.find(' ', desde + 1);
  };
  const std::string primera = Minusculas(w.substr(0, corte));
  static const char* const kCliticosTrasNo[] = {"me", "te", "se", "os", "lo", "la",
                                                 "le", "nos", "los", "les", "las"};
  static const char* const kProcliticos[] = {"me", "te", "se", "nos", "os", "la", "le", "lo"};
  if (primera == "no") {
    // The second word is read before the cut moves past it, because palabraDesde needs the old
    // position.
    const std::string segunda = palabraDesde(corte + 1);
    corte = pasarPalabra(corte);
    for (const char* c : kCliticosTrasNo) {
      if (segunda == c) {
        corte = pasarPalabra(corte);
        break;
      }
    }
  } else {
    for (const char* c : kProcliticos) {
      if (primera == c) {
        corte = pasarPalabra(corte);
        break;
      }
    }
  }
  return corte;
}

// Target word k is the first word the sentence shows.
bool EsPrimeraMostrada(TRegGlobalIng* e, int32_t k) {
  // Walks back from k and gives up at the first earlier word that shows something. Blank words,
  // enclosing marks, and 'F' or 'G' words with no English position and no translation do not
  // count, unless text was inserted at them. For k = 0 the loop does not run and the answer is
  // true.
  for (int32_t m = k; m > 0; --m) {
    const char letra = LetraDe(e, m - 1);
    const bool blanco = letra == ' ';
    const bool encierro = EsSignoDeEncierroDestino(e, m - 1);
    const TRegAcepcion* r = RegistroDestino(e, m - 1);
    const bool sinDiccionario =
        (letra == 'F' || letra == 'G') && r != nullptr && r->PosicionInglesa == -1;
    if (!blanco && !encierro && !sinDiccionario) return false;
    if (TextoDe(e->Salidas[m - 1].TextoInsertado)[0] != '\0') return false;
    if (r != nullptr && TextoDe(r->Traduccion)[0] != '\0' && !blanco && !encierro) return false;
  }
  return true;
}

// The possessive that follows a verb text whose English form ends in "one's".
std::string PosesivoDeOnes(TRegGlobalIng* e, int32_t w, int32_t j) {
  // The text starts with a blank so that it can be appended directly. Person 4, feminine and
  // number 2 give " nuestra" and then " nuestras". An unknown person returns before the "s" is
  // added, so no stray letter appears.
  const int32_t persona = ObtenerPersonaAcepcion(e, w, j);
  const bool femenino = ObtenerGeneroAcepcion(e, w, j) == 2;
  std::string p;
  switch (persona) {
    case 1: p = " mi"; break;
    case 2: p = e->TratamientoFormal != 0 ? " su" : " tu"; break;
    case 3: case 6: case 7: case 8: p = " su"; break;
    case 4: p = femenino ? " nuestra" : " nuestro"; break;
    // "vosotros" reads vuestro; with usted address it is "su", as for person 2.
    case 5: p = e->TratamientoFormal != 0 ? " su" : (femenino ? " vuestra" : " vuestro"); break;
    default: return "";
  }
  if (ObtenerNumeroAcepcion(e, w, j) == 2) p += "s";
  return p;
}

}  // namespace

bool EsSignoDeEncierroDestino(TRegGlobalIng* e, int32_t k) {
  const char c = LetraDe(e, k);
  // The zero test is needed because strchr also finds the terminating zero, so a missing letter
  // would count as an enclosing mark.
  return c != '\0' && (std::strchr("({\"|)}", c) != nullptr || EsGuion(c));
}

// Compares the first two words without regard to case and drops the second. "la la casa" has its
// blank at 2 and its second word from 3 to 5, so it becomes "la  casa" with two blanks. "la lana"
// stays, as the lengths 2 and 4 differ.
void QuitarPrimeraPalabraRepetida(TTira& texto) {
  std::string t = TextoDe(texto);
  const std::size_t blanco = t.find(' ');
  if (blanco == std::string::npos) return;
  const std::size_t inicio = t.find_first_not_of(' ', blanco);
  if (inicio == std::string::npos) return;
  std::size_t fin = t.find(' ', inicio);
  if (fin == std::string::npos) fin = t.size();
  if (fin - inicio != blanco) return;
  if (Minusculas(t.substr(0, blanco)) != Minusculas(t.substr(inicio, blanco))) return;
  t.erase(inicio, fin - inicio);
  texto.AssignString(t);
}

// False is returned only for a k outside the target words, which is how the sentence loop finds
// its end. A word that shows nothing still returns true, with an empty text.
bool ConstruirTextoDeSalidaPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t k,
                                   TTira& texto, uint8_t modo, uint8_t formal) {
  texto.AssignPChar("");
  if (k < 0 || k >= ContarPalabrasDestino(e)) return false;
  const bool traduccion = modo != 0;
  // The preparation runs before the source word and sense are read, so w and j reflect anything it
  // changes for k.
  if (!traduccion) PrepararPalabraDeInterpretacion(contexto, e, k);
  const bool primera = traduccion && EsPrimeraMostrada(e, k);
  const int32_t w = OrigenDe(e, k);
  const int32_t j = SentidoDe(e, k);
  std::string t;  // the word text

  const TRegAcepcion* leido = RegistroDestino(e, k);
  bool omitida = false;
  // A "dollar" whose translation is the filler "dummy" is not shown. An 'A' of subcategory 8
  // before it, a number, also has its translation trimmed, since the noun it would lead to is
  // gone.
  if (LetraDe(e, k) != ' ' && leido != nullptr && EsTextoInglesAcepcion(e, w, j, "dollar") &&
      (IgualesSinMayusculas(TextoDe(leido->Traduccion), "dummy") ||
       IgualesSinMayusculas(TextoDe(leido->Traduccion), "dummyes"))) {
    omitida = true;
    if (k > 0 && LetraDe(e, k - 1) == 'A' && SubcategoriaDe(e, k - 1) == 8) {
      QuitarDeFinalTraduccionAcepcion(e, OrigenDe(e, k - 1), SentidoDe(e, k - 1));
    }
  }
  if (!traduccion) {
    // The interpretation decides for itself which left-out words it shows.
    if (!omitida) t = TextoDeInterpretacion(contexto, e, k);
    texto.AssignString(t);
    QuitarPrimeraPalabraRepetida(texto);
    return true;
  }
  if (LetraDe(e, k) == '^') {
    omitida = true;
    // The mark is turned into the blank letter in the state itself, so that later words looking
    // back through EsPrimeraMostrada see an ordinary left-out word.
    e->LetrasDestino[k] = ' ';
  }
  if (LetraDe(e, k) == ' ') omitida = true;
  const TSalidaDePalabra& salida = e->Salidas[k];
  bool sigla = false;
  if (omitida) {
    // The opening mark is the sentence's: a first word left out (the auxiliary
    // of "Have you been there?", whose verb kept its place) still writes it.
    if (k == 0 && e->EsPregunta != 0) {
      t += '\xBF';
    } else if (k == 0 && e->TerminaEnExclamacion != 0) {
      t += '\xA1';
    }
    // Insertion class 10 lets a left-out word still write the text inserted before it.
    if (salida.ClaseDeInsercion == 10) t += TextoDe(salida.TextoInsertado);
  } else if (w < 0 || w >= ContarPalabrasDeOracion(e)) {
    // An index out of range is reported and the word stays empty, but the function still answers
    // true, so the rest of the sentence is built.
    InformarErrorInterno(k, "Palabra fuera de rango");
  } else if (leido == nullptr) {
    InformarErrorInterno(k, "Acepci\xF3n fuera de rango");
  } else {
    // A copy, because OpcionDeFlexion4 is cleared below for verbs and the sense's own record must
    // keep its value.
    TRegAcepcion r = *leido;
    std::string palabra;
    // Besides verbs, invariable adjectives and marked participles of tense 20 go through verb
    // inflection. Formal address is handled inside that call, so AplicarTrato is used only in the
    // other branch.
    if (LetraDe(e, k) == 'K' || r.AdjetivoInvariable != 0 ||
        (r.Tiempo == 20 && r.MarcaDeParticipio != 0)) {
      TTira verbo(1, 1);
      FlexionarGrupoVerbal(contexto, e, w, j, verbo, formal);
      palabra = TextoDe(verbo);
      r.OpcionDeFlexion4 = 0;
      // In such a translation of several words only the last one agrees. With gender 2, "se puso
      // contento" is split after "se puso " and the last word becomes "contenta".
      if (ContarPalabras(TextoDe(r.Traduccion), 0) >= 2 && r.AtributoTraduccion2 == 6) {
        const std::size_t ultimo = palabra.rfind(' ');
        TTira fin(1, 1);
        fin.AssignString(palabra.substr(ultimo == std::string::npos ? 0 : ultimo + 1));
        if (ObtenerGeneroAcepcion(e, w, j) == 2) {
          FemenizarTira(fin, 0, 0, r.Categoria, r.GeneroTraduccion, 0, 0);
        }
        if (ObtenerNumeroAcepcion(e, w, j) == 2) PluralizarTira(0, fin, 0, 0, 0, 0, 0, 0);
        palabra = palabra.substr(0, ultimo == std::string::npos ? 0 : ultimo + 1) + TextoDe(fin);
      }
      if (TieneSubcategoriaBajaAcepcion(e, w, j) && TerminaAcepcionEn(e, w, j, "one's", 5)) {
        palabra += PosesivoDeOnes(e, w, j);
      }
    } else {
      palabra = TextoDe(r.Traduccion);
      // While no analysis has begun, nouns of subcategory 5 keep their English text instead of a
      // translation.
      if (e->AnalisisIniciado == 0 && r.Categoria == kCategoriaSustantivo && r.Subcategoria == 5) {
        palabra = TextoDe(r.TextoIngles);
      }
      // "[...]" stands for a text kept in TextoAnexo2. The brackets are put back when that text
      // contains a sentence end of its own.
      if (palabra == "[...]") {
        palabra = TextoDe(r.TextoAnexo2);
        if (ContieneFinDeOracion(contexto, 1, palabra.c_str())) palabra = "[" + palabra + "]";
      }
      sigla = PareceSiglaPrimeraAcepcion(e, w);
      AplicarTrato(palabra, r, formal);
    }

    const bool verbo = LetraDe(e, k) == 'K';
    // 255 means that no capital pattern was set and counts as 0.
    const uint8_t s = e->PatronDeMayusculas == 255 ? 0 : e->PatronDeMayusculas;
    uint8_t c = r.NombrePropio;
    // The first shown word gets its capital at the end of the function, so a plain capital of its
    // own is not needed here.
    if (primera && c == 1) c = 0;
    // A word marked 2 after one that is not marked 2 starts an enclosed stretch and takes a
    // capital there.
    if (c == 0 && k > 0 &&
        ObtenerMarcaEncierroAcepcion(e, OrigenDe(e, k - 1), SentidoDe(e, k - 1)) != 2 &&
        ObtenerMarcaEncierroAcepcion(e, w, j) == 2) {
      c = 1;
    }
    const int32_t mayIngles = ObtenerTipoDeMayusculas(TextoDe(r.TextoIngles));
    const int32_t mayTraduccion = ObtenerTipoDeMayusculas(TextoDe(r.Traduccion));
    // The sense's own pair limits the capitals: English of type 1 with Spanish of type 0 brings c
    // from 1 to 0, and English of type 2 with Spanish of type 1 brings it from 2 to 1.
    if (c == 1 && mayIngles == 1 && mayTraduccion == 0) {
      c = 0;
    } else if (c == 2 && mayIngles == 2 && mayTraduccion == 1) {
      c = 1;
    }

    if (salida.Marca >= 1 && salida.Marca <= 5) t += kContraccionesDe[salida.Marca];
    const std::string previo = TextoDe(r.TextoPrevio);
    const std::string inicial = TextoDe(e->SimboloInicial);
    // At the first word the sentence's initial symbol takes the place of the word's previous text;
    // the two are not written together. Either one comes before the opening "¿" or "¡".
    if (k == 0 && !inicial.empty()) {
      t += inicial + " ";
    } else if (!previo.empty()) {
      t += previo + " ";
    }
    if (k == 0) {
      if (e->EsPregunta != 0) {
        t += '\xBF';
      } else if (e->TerminaEnExclamacion != 0) {
        t += '\xA1';
      }
    }
    const std::string antes = TextoDe(salida.TextoInsertado);
    if (!antes.empty()) t += antes == "\"" ? antes : antes + " ";
    // An article and a determiner exclude each other, and the article has priority. An unset
    // number becomes 1 and is stored so. Number 2 and gender 2 pick row 1, column 2, which is
    // "las" in the definite table; a gender above 2 is read as 1.
    if (e->MarcasDeDestino1[k] != 0) {
      if (e->MarcasDeDestino2[k] == 0) e->MarcasDeDestino2[k] = 1;
      const std::size_t n = e->MarcasDeDestino2[k] == 2 ? 1 : 0;
      const std::size_t g = e->MarcasDeDestino3[k] <= 2 ? e->MarcasDeDestino3[k] : 1;
      t += (r.TipoDeArticulo == 1 ? kIndefinidos : kDefinidos)[n][g];
      t += " ";
    } else if (e->ValorDeDestino[k] != -1) {
      // The determiner is another word of the sentence, found by its index, and agrees here with
      // the word it now precedes. "tu" has to change to "su" before the plural is made, because
      // the comparison knows only the singular: "tu" gives "su" and then "sus".
      const int32_t p = e->ValorDeDestino[k];
      TTira determinante(1, 1);
      ObtenerTraduccionGuardadaAcepcion(e, p, e->AcepcionElegida[p], determinante);
      std::string d = TextoDe(determinante);
      if (d.size() > 100) d.resize(100);
      if (e->TratamientoFormal != 0 && d == "tu") d = "su";
      determinante.AssignString(d);
      if (e->MarcasDeDestino3[k] == 2) FemenizarTira(determinante, 0, 0, 0, 0, 0, 0);
      if (e->MarcasDeDestino2[k] == 2) {
        PluralizarTira(0, determinante, 0, 0, 0, 0, 0, r.IndicadoresTraduccion[1] == 1 ? 1 : 0);
      }
      if (TextoDe(determinante)[0] != '\0') t += std::string(TextoDe(determinante)) + " ";
    }
    if (e->MarcasDeDestino4[k] != 0) t += "de ";
    // 40 is left out because it is no prefix; it adds "electrónico" after the word further down. A
    // prefix is written without a blank, which matters for the capitals that follow.
    if (r.OpcionDeFlexion4 != 0 && r.OpcionDeFlexion4 != 40) {
      TTira prefijo(1, 1);
      ObtenerPrefijoEspanol(r.OpcionDeFlexion4, r.Categoria, prefijo);
      t += TextoDe(prefijo);
    }

    // Capitals of the text so far and of the word's own text.
    if (s == 1 || s == 2) {
      Mayusculas(0, t, s, s);
      // A word glued to a prefix is not the start of a new word, so it gets its own capitals only
      // under pattern 2. The test for a blank at the end of t decides this.
      if (t.empty() || t.back() == ' ' || s == 2) Mayusculas(0, palabra, s, s);
    } else {
      Mayusculas(1, t, c, s);
      if (t.empty() || t.back() == ' ') Mayusculas(0, palabra, c, s);
    }
    // The pronoun was written ahead of the negation. Exchanging the first two letters of both
    // texts puts them in order: "lo " + "no veo" becomes "no " + "lo veo".
    if (verbo && Empieza(t, "lo ") && Empieza(palabra, "no ")) {
      std::swap(t[0], palabra[0]);
      std::swap(t[1], palabra[1]);
    }
    const std::string insertado = TextoDe(salida.TextoAdicional);
    if (insertado.empty()) {
      t += palabra;
    } else {
      const std::size_t corte = CorteDeInsercion(palabra, verbo);
      if (corte == std::string::npos) {
        t += palabra;
      } else {
        // With "ha visto" and "siempre" the cut is 2, which gives "ha", a blank, "siempre" and
        // then " visto" with its own blank.
        t += palabra.substr(0, corte) + " " + insertado + palabra.substr(corte);
      }
    }
    // Keeps the "a" and continues from the "l": "a el libro" becomes "al libro". This can be done
    // only once the word has been joined to the text before it.
    if (Empieza(t, "a el ") || Igual(t, "a el")) t = t.substr(0, 1) + t.substr(3);

    std::string adicional;
    // The added adjective agrees with a noun: gender 2 and number 2 give " electrónicas". Other
    // categories take the masculine singular.
    if (r.OpcionDeFlexion4 == 40) {
      adicional = r.Categoria == kCategoriaSustantivo && r.Genero == 2 ? " electr\xF3nica" : " electr\xF3nico";
      if (r.Categoria == kCategoriaSustantivo && r.Numero == 2) adicional += "s";
    }
    const std::string anexo = TextoDe(r.TextoAdicional);
    // The second noun of a slash pair ("yards/meters") stays on the first.
    if (!anexo.empty()) adicional += (anexo[0] == '/' ? "" : " ") + anexo;
    Mayusculas(1, adicional, (s == 1 || s == 2) ? s : c, s);
    t += adicional;

    // TextoDeSalida comes after everything else of the word. The "los" and "años de edad" of the
    // age rule for "turn" are stored in this field.
    std::string despues = TextoDe(salida.TextoDeSalida);
    if (!despues.empty()) {
      Mayusculas(1, despues, s, s);
      t += despues == "\"" ? despues : " " + despues;
    }
    if (Empieza(t, "de el ")) t = "del" + t.substr(5);
  }
  // The first shown word starts with a capital, also a left-out one that
  // shows only the text written before it.
  if (primera && !sigla && !t.empty()) {
    // After an opening quote, "¿" or "¡" the letter to raise is the second one. An acronym was
    // excluded above and keeps its own spelling.
    if (t[0] == '"') {
      if (t.size() >= 3) t[1] = MayusculaEspanol(t[1]);
    } else if (t[0] == '\xBF' || t[0] == '\xA1') {
      if (t.size() >= 2) t[1] = MayusculaEspanol(t[1]);
    } else {
      t[0] = MayusculaEspanol(t[0]);
    }
  }
  texto.AssignString(t);
  // Runs after the capitals have been set, which does no harm because the comparison ignores case:
  // of "La la" the first is kept.
  QuitarPrimeraPalabraRepetida(texto);
  return true;
}

// Keeps one text in hand while it looks for the next that is not empty, because a contraction can
// change both. Each position is built once, which matters since building a word alters the target
// state.
void ConstruirTextoDeSalida(TArchivosDiccionario* contexto, TRegGlobalIng* e, TTira& texto,
                            uint8_t modo, uint8_t formal) {
  std::string oracion;
  TTira actual(1, 1);
  TTira siguiente(1, 1);
  int32_t i = 0;
  bool hay = ConstruirTextoDeSalidaPalabra(contexto, e, i, actual, modo, formal);
  while (hay) {
    int32_t j = i + 1;
    bool haySiguiente = ConstruirTextoDeSalidaPalabra(contexto, e, j, siguiente, modo, formal);
    while (haySiguiente && TextoDe(siguiente)[0] == '\0') {
      ++j;
      haySiguiente = ConstruirTextoDeSalidaPalabra(contexto, e, j, siguiente, modo, formal);
    }
    // Must come before actual is appended, as its text can no longer be changed once it is in the
    // sentence.
    if (haySiguiente) CorregirContraccionesEspanolas(e->TratamientoFormal, actual, siguiente, modo);
    const std::string a = TextoDe(actual);
    // No blank after "(" nor before ")" or a punctuation mark of its own (Juan, María);
    // none after an opening "¿" or "¡" left alone by a first word that writes
    // nothing ("¡Duermen!" for *They sleep!*).
    const bool puntuacion = a == ")" || (!a.empty() && std::strchr(",;:.!?", a[0]) != nullptr);
    const bool apertura = oracion == "\xBF" || oracion == "\xA1";
    // A blank goes in only between two texts that both show something. A word counts as
    // punctuation by its first character, so one beginning with "," attaches to the word before
    // it.
    if (!a.empty() && !oracion.empty() && oracion.back() != ' ' && oracion.back() != '(' &&
        !puntuacion && !apertura) {
      oracion += ' ';
    }
    // A word text may keep two blanks (la  casa); the sentence never shows them.
    for (char ch : a) {
      if (ch == ' ' && !oracion.empty() && oracion.back() == ' ') continue;
      oracion += ch;
    }
    // Moves on to the word already built, past the empty ones. The swap hands its text over, and
    // the other buffer is filled anew in the next round.
    i = j;
    hay = haySiguiente;
    std::swap(actual, siguiente);
  }
  // A word that writes nothing after its inserted text ("hay" before a verb
  // of no translation) leaves no blank before the closing mark.
  while (!oracion.empty() && oracion.back() == ' ') oracion.pop_back();
  texto.AssignString(oracion);
}

}  // namespace parlino
