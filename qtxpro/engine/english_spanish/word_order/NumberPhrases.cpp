/*
 * Reads a run of English number tokens as one word and spells it in Spanish. TraducirFraseNumerica
 * finds how far the run reaches with EsPalabraDeNumero, then gives each token's value to
 * PonerValor, which fills a fixed string of decimal digits that TextoDeCardinal turns into words.
 * A phrase opening with a figure that has no number entry keeps its figures and gains Spanish
 * scale words. The senses come from the first token's dictionary entries or are made as literals,
 * and AcabarSentidos gives them their final text. Values must be placed from left to right,
 * because a scale word shifts the digits placed before it.
 */
#include "qtxpro/engine/english_spanish/word_order/NumberPhrases.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/LiteralSenses.h"

namespace parlino {
namespace {

constexpr uint8_t kCompuestoNumerico = 4;  // TipoDeCompuesto of a number phrase

bool Igual(const std::string& a, const char* b) { return CompararConApostrofos(a.c_str(), b) == 0; }

// A missing token, or one without text, reads as an empty string, which matches no number word, so
// callers can compare without a null test.
std::string Texto(const TFicha* f) { return f == nullptr || f->Texto.Data == nullptr ? "" : f->Texto.Data; }

// An index outside the list gives null, so the token after the last one can be asked for, as
// TraducirFraseNumerica does with primera + 1.
const TFicha* FichaEn(const TColeccion* fichas, int32_t i) {
  return (fichas == nullptr || i < 0 || i >= fichas->Count)
             ? nullptr
             : static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

bool EsGuionEn(const TColeccion* fichas, int32_t i) {
  const TFicha* f = FichaEn(fichas, i);
  return f != nullptr && EsTiraGuion(f->Texto);
}

// The whole text must be consumed. "1,234" stops at the comma and fails, although from_chars has
// already stored 1, so valor counts only when the result is true.
bool LeerDecimal(const std::string& t, double& valor) {
  const char* fin = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fin, valor);
  return r.ec == std::errc() && r.ptr == fin;
}

// The Spanish scale word a number word adds to the mixed text.
const char* PalabraDeEscala(const std::string& t) {
  // Each scale word carries its own leading blank, so "3" followed by "million" joins to "3
  // millones".
  if (Igual(t, "hundred")) return " cientos";
  if (Igual(t, "thousand")) return " mil";
  if (Igual(t, "million") || Igual(t, "millions")) return " millones";
  // The English short scale: a billion is a thousand millions in Spanish,
  // and a trillion a Spanish "billón".
  if (Igual(t, "billion") || Igual(t, "billions")) return " mil millones";
  if (Igual(t, "trillion") || Igual(t, "trillions")) return " billones";
  return "";
}

bool GrupoVacio(const TCifras& c, int32_t g) { return c[g] == '0' && c[g + 1] == '0' && c[g + 2] == '0'; }

// Only digits other than '0' are copied, so the target keeps its own digit where the source has a
// zero. The source group is left at 000, free for the lower part of the number.
void MoverGrupo(TCifras& c, int32_t desde, int32_t hasta) {
  for (int32_t k = 0; k < 3; ++k) {
    if (c[desde + k] != '0') c[hasta + k] = c[desde + k];
    c[desde + k] = '0';
  }
}

// Puts one value into the digit string; false when its place is taken (the
// phrase ends before the token).
bool PonerValor(TCifras& c, double v) {
  // Each constant is the index of the hundreds digit of its group; the tens and ones follow at +1
  // and +2.
  constexpr int32_t U = 23, M = 20, MM = 17, B = 14, T = 11;
  if (v == 100) {
    if (c[U] != '0') return false;
    c[M + 2] = c[U + 1];
    c[U] = c[U + 2];
    c[U + 1] = c[U + 2] = '0';
    return true;
  }
  // Raises what the units group holds: "twelve thousand" moves 012 from the units to the
  // thousands. A thousands group already in use refuses the word.
  if (v == 1e3) {
    if (!GrupoVacio(c, M)) return false;
    MoverGrupo(c, U, M);
    return true;
  }
  // The thousands rise together with the units, so "two thousand million" puts 002 in the group of
  // 10^9 and leaves the millions at 000.
  if (v == 1e6) {
    if (!GrupoVacio(c, MM)) return false;
    MoverGrupo(c, M, B);
    MoverGrupo(c, U, MM);
    return true;
  }
  if (v == 1e9) {
    if (!GrupoVacio(c, B)) return false;
    MoverGrupo(c, MM, 8);
    MoverGrupo(c, M, T);
    MoverGrupo(c, U, B);
    return true;
  }
  // Every lower group rises by four groups: the units go from 23 to 11, the thousands from 20 to
  // 8, the millions from 17 to 5 and 10^9 from 14 to 2.
  if (v == 1e12) {
    if (!GrupoVacio(c, T)) return false;
    MoverGrupo(c, B, 2);
    MoverGrupo(c, MM, 5);
    MoverGrupo(c, M, 8);
    MoverGrupo(c, U, T);
    return true;
  }
  // Apart from the scale values above, only whole numbers from 1 to 99 have a place. Figures such
  // as 2.5 or 250 are refused, and so is the 0 that stands for a token without a value.
  if (v != static_cast<double>(static_cast<int64_t>(v)) || v < 1 || v >= 100) return false;
  const auto n = static_cast<int32_t>(v);
  // A value from 10 up needs both tens and ones free, so "one twenty" is refused. A single digit
  // needs only the ones free, so "one" after "twenty" completes 21.
  if (n >= 10) {
    if (c[U + 1] != '0' || c[U + 2] != '0') return false;
    c[U + 1] = static_cast<char>('0' + n / 10);
    c[U + 2] = static_cast<char>('0' + n % 10);
    return true;
  }
  if (c[U + 2] != '0') return false;
  c[U + 2] = static_cast<char>('0' + n);
  return true;
}

// The digit string holds a number above 0.
bool HayCifras(const TCifras& c) {
  for (int32_t k = 0; k <= 25; ++k) {
    if (c[k] != '0') return true;
  }
  return false;
}

bool TerminaEn(const std::string& t, const std::string& fin) {
  return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
}

// The senses of a phrase made from its figures are given the number
// subcategories; those from dictionary entries keep their own.
void AcabarSentidos(TColeccion* lista, int32_t desde, const std::string& texto,
                    const std::string& resto, bool deCifras) {
  // Starting at desde leaves alone the senses that were in the list before this phrase.
  for (int32_t j = desde; j < lista->Count; ++j) {
    TRegAcepcion& r = static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
    r.Traduccion.AssignString(texto);
    r.TextoAnexo2.AssignString(resto);
    if (r.Categoria == 0) {
      if (deCifras) r.Subcategoria = kSubcategoriaNumero;
      // "un millón de personas"
      if (r.Subcategoria == kSubcategoriaNumero &&
          (TerminaEn(texto, "mill\xF3n") || TerminaEn(texto, "bill\xF3n") ||
           TerminaEn(texto, "millones") || TerminaEn(texto, "billones"))) {
        // Only a text that ends in the scale noun takes "de": "dos millones" becomes "dos millones
        // de", but "dos millones cinco" stays as it is.
        r.Traduccion.AppendPChar(" de");
      }
    } else if (r.Categoria == 5 && deCifras) {
      r.Subcategoria = 5;
    }
    r.TipoDeCompuesto = kCompuestoNumerico;
    // Comes last, once the fields above have their final values.
    TomarInstantaneaAcepcion(r);
  }
}

}  // namespace

// Filled with the character '0', not with zero bytes, because the digit tests compare against '0'.
TCifras CifrasVacias() {
  TCifras c;
  c.fill('0');
  return c;
}

void QuitarComas(std::string& texto) { std::erase(texto, ','); }

// A figure is first read as it stands; only when that fails are its commas removed, so the
// caller's "1,234" comes back as "1234". A figure that still cannot be read gives 0, the same as
// the figure 0.
double ValorDeNumeroIngles(std::string& texto) {
  if (EsNumeroConSeparadores(texto.c_str())) {
    double v = 0;
    if (LeerDecimal(texto, v)) return v;
    QuitarComas(texto);
    return LeerDecimal(texto, v) ? v : 0;
  }
  // These values are exact as doubles, which is why PonerValor can recognise the scale words with
  // ==.
  static const std::pair<const char*, double> kPalabras[] = {
      {"one", 1},        {"two", 2},           {"three", 3},         {"four", 4},
      {"five", 5},       {"six", 6},           {"seven", 7},         {"eight", 8},
      {"nine", 9},       {"ten", 10},          {"eleven", 11},       {"twelve", 12},
      {"thirteen", 13},  {"fourteen", 14},     {"fifteen", 15},      {"sixteen", 16},
      {"seventeen", 17}, {"eighteen", 18},     {"nineteen", 19},     {"twenty", 20},
      {"thirty", 30},    {"forty", 40},        {"fifty", 50},        {"sixty", 60},
      {"seventy", 70},   {"eighty", 80},       {"ninety", 90},       {"hundred", 100},
      {"thousand", 1e3}, {"thousands", 1e3},   {"million", 1e6},     {"millions", 1e6},
      {"billion", 1e9},  {"billions", 1e9},    {"trillion", 1e12},   {"trillions", 1e12}};
  for (const auto& [palabra, valor] : kPalabras) {
    if (Igual(texto, palabra)) return valor;
  }
  return 0;
}

std::string NombreDeCifra(char cifra, int32_t clase) {
  static const char* const kCentenas[] = {"cien", "doscientos", "trescientos", "cuatrocientos",
                                          "quinientos", "seiscientos", "setecientos",
                                          "ochocientos", "novecientos"};
  static const char* const kDecenas[] = {"diez", "veinte", "treinta", "cuarenta", "cincuenta",
                                         "sesenta", "setenta", "ochenta", "noventa"};
  static const char* const kUnidades[] = {"uno", "dos", "tres", "cuatro", "cinco",
                                          "seis", "siete", "ocho", "nueve"};
  static const char* const kOnceADiecinueve[] = {"once", "doce", "trece", "catorce", "quince",
                                                 "diecis\xE9is", "diecisiete", "dieciocho",
                                                 "diecinueve"};
  // Keeps k between 0 and 8, the range of all four tables. For the teens the digit is the ones
  // digit: '7' with kind 4 gives "diecisiete". Ten has no entry there, so TextoDeCardinal writes
  // it itself.
  if (cifra < '1' || cifra > '9') return "";
  const auto k = static_cast<std::size_t>(cifra - '1');
  switch (clase) {
    case 0: return kUnidades[k];
    case 1: return kDecenas[k];
    case 2: return kCentenas[k];
    case 4: return kOnceADiecinueve[k];
    default: return "";
  }
}

std::string TextoDeCardinal(const TCifras& c) {
  // Groups of 10^12, 10^9, 10^6 and 10^3. Spanish counts in the long scale:
  // 10^12 is "un billón", and 10^9 is a thousand millions, so the group of
  // 10^9 takes "mil" and the group of millions after it then says
  // "millones" even when it is empty ("cinco mil millones").
  static const char* const kUna[] = {"un bill\xF3n", "mil", "un mill\xF3n", "mil"};
  static const char* const kVarias[] = {"billones", "mil", "millones", "mil"};
  std::string r;
  const auto agregar = [&](const std::string& w) {
    if (w.empty()) return;
    if (!r.empty()) r += " ";
    r += w;
  };
  for (int32_t k = 0; k < 5; ++k) {
    const int32_t g = 11 + 3 * k;
    const char h = c[g], t = c[g + 1], u = c[g + 2];
    const bool cero = h == '0' && t == '0' && u == '0';
    // Marks where this group's words begin, so that they can be told from those of the higher
    // groups and erased if needed.
    const std::size_t inicioDelGrupo = r.size();
    // "cien" stands only when the rest of the group is zero: 100 is "cien", 150 "ciento
    // cincuenta".
    if (h != '0') agregar((h == '1' && (t != '0' || u != '0')) ? "ciento" : NombreDeCifra(h, 2));
    if (t >= '2' && t <= '9') {
      std::string w = NombreDeCifra(t, 1);
      if (u != '0') {
        // The twenties are single words, while the later tens are joined with "y": 21 is
        // "veintiuno", 31 "treinta y uno".
        if (t == '2') {
          // veintiuno ... veintinueve, with the accent of the stressed ones.
          static const char* const kVeinti[] = {"veintiuno", "veintid\xF3s", "veintitr\xE9s",
                                                "veinticuatro", "veinticinco", "veintis\xE9is",
                                                "veintisiete", "veintiocho", "veintinueve"};
          w = kVeinti[u - '1'];
        } else {
          w += " y " + NombreDeCifra(u, 0);
        }
      }
      agregar(w);
    } else if (t == '1') {
      agregar(u == '0' ? "diez" : NombreDeCifra(u, 4));
    } else if (u != '0') {
      agregar(NombreDeCifra(u, 0));
    }
    // The units group takes no scale word and keeps its final "uno" whole.
    if (k == 4) break;
    // This group's own words (after the blank that joined them).
    const std::size_t desde = inicioDelGrupo == 0 ? 0 : inicioDelGrupo + 1;
    const std::string propio = desde < r.size() ? r.substr(desde) : "";
    const bool milesDeMillones = k == 2 && !GrupoVacio(c, 14);
    // The text is just "uno" when the first group with digits holds 1: 1000 becomes "mil" and
    // 1000000 "un millón". This case must precede the general one for "uno", which would write "un
    // mil".
    if (r == "uno") {
      r = kUna[k];
    } else if (!cero && propio == "uno" && (k == 3 || k == 1)) {
      // 1001000 is "un millón mil", 10^9 "mil millones".
      r.erase(inicioDelGrupo);
      // The erase also removed the blank before "uno"; agregar puts it back.
      agregar("mil");
    } else if (cero && milesDeMillones) {
      agregar(kVarias[k]);
    } else if (u == '1' && t != '1' && TerminaEn(r, "uno")) {
      // Before a scale word "uno" loses its last letter: 31000 is "treinta y un mil". After the
      // cut "veintiun" needs an accent, so its "u" is replaced by the single byte for "ú", and
      // 21000 reads "veintiún mil".
      r.pop_back();
      if (TerminaEn(r, "veintiun")) r[r.size() - 2] = '\xFA';
      agregar(kVarias[k]);
    } else if (!r.empty() && !cero) {
      agregar(kVarias[k]);
    }
  }
  return r;
}

// The caller receives the list and has to hold it, as TraducirFraseNumerica does with
// ListaDeBusqueda. A null text gives null, not an empty list.
TDLLList* BuscarPalabraDeCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                                   int32_t agregadasPrimero) {
  if (texto == nullptr) return nullptr;
  TDLLList* l = BuscarPalabraLista(contexto, 1, texto, 0, 0, static_cast<uint8_t>(agregadasPrimero));
  // Goes backwards, so that deleting an entry does not shift the ones still to be visited.
  for (int32_t k = l->Count() - 1; k >= 0; --k) {
    TRegistroPalabra r;
    if (!l->GetRecord(k, r)) continue;
    const bool deLaLetra = static_cast<char>('A' + r.ParteDeLaOracion) == letra ||
                           (letra == 'M' && r.ParteDeLaOracion == 10 && r.Flexion[0] == 21);
    if (!deLaLetra || r.RasgoIngles2 == 13) l->Delete(k);
  }
  return l;
}

namespace {

bool CalcularPalabraDeNumero(TArchivosDiccionario* contexto, const char* texto, int32_t conCifras,
                             uint8_t agregadas) {
  ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, texto, 0, 0, agregadas));
  bool adjetivo = false;
  bool numero = false;
  AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    if (r.ParteDeLaOracion != PartOfSpeech::Adjective) return false;
    adjetivo = true;
    TRegistroPalabra traduccion;
    numero = SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion,
                                                    traduccion, 1, agregadas) &&
             traduccion.Subcategoria == kSubcategoriaNumero;
    return true;
  });
  // An adjective entry settles the answer even when it is no: the tests on figures and scale words
  // below are reached only without one.
  if (adjetivo) return numero;
  if (conCifras != 0 && EsNumeroConSeparadores(texto)) return true;
  for (const char* t : {"million", "millions", "billion", "billions"}) {
    if (CompararConApostrofos(texto, t) == 0) return true;
  }
  return false;
}

}  // namespace

bool EsPalabraDeNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const char* texto,
                       int32_t conCifras) {
  if (texto == nullptr || *texto == '\0') return false;
  const uint8_t agregadas = estado != nullptr ? estado->PalabrasDeUsuarioPrimero : 0;
  // The number-phrase reader asks this of every word of every noun phrase
  // it is tried on, and each answer costs a lookup, a copy of its list and
  // a first translation. A search refused while another runs is no answer
  // to keep.
  const auto buscar = reinterpret_cast<const void*>(DictionaryLibrary.BuscarPalabraSinRecordar);
  const auto traducir = reinterpret_cast<const void*>(DictionaryLibrary.SacarTraducciones);
  if (contexto == nullptr || contexto->BusquedaEnCurso || buscar == nullptr ||
      traducir == nullptr) {
    return CalcularPalabraDeNumero(contexto, texto, conCifras, agregadas);
  }
  thread_local TRecuerdosDeDiccionario<std::string, bool> recordadas(4096);
  // The key holds both flags and the exact text: "two" with user words first and figures off is
  // "10two". Each flag takes one character, so it cannot run into a text that starts with a digit.
  // Whatever else comes to affect the answer must enter the key too, or one case would get
  // another's result.
  std::string clave;
  clave += static_cast<char>(agregadas != 0 ? '1' : '0');
  clave += static_cast<char>(conCifras != 0 ? '1' : '0');
  clave += texto;
  return recordadas.Recordado(
      contexto, std::move(clave),
      [&] { return CalcularPalabraDeNumero(contexto, texto, conCifras, agregadas); },
      {buscar, traducir});
}

// Works in two passes: the first finds the end of the run from the kinds of its tokens, the second
// places their values and may shorten it. A false result leaves ultima at -1 and the list without
// new senses.
bool TraducirFraseNumerica(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t primera,
                           int32_t& ultima, TColeccion* fichas, TColeccion* lista, uint8_t) {
  ultima = -1;
  const auto texto = [&](int32_t i) { return Texto(FichaEn(fichas, i)); };
  const auto esNumero = [&](int32_t i, int32_t cifras) {
    return EsPalabraDeNumero(contexto, estado, texto(i).c_str(), cifras);
  };
  const int32_t n = fichas == nullptr ? 0 : fichas->Count;
  // Figures are accepted by their form only in first place; later tokens are asked with the flag
  // at 0. So "3 million" can be a phrase, while in "3 4" the second figure ends it unless the
  // dictionary has it as a number.
  if (lista == nullptr || primera < 0 || primera >= n || !esNumero(primera, 1)) return false;
  bool terminaEnNumero = false, cifras = false, palabras = false;
  const bool conGuion = EsGuionEn(fichas, primera + 1);
  std::string mixto;
  const auto agregarMixto = [&](const std::string& t, bool conBlanco) {
    if (EsNumeroConSeparadores(t.c_str())) {
      if (conBlanco) mixto += " ";
      mixto += t;
      cifras = true;
    } else {
      mixto += PalabraDeEscala(t);
      palabras = true;
    }
  };
  agregarMixto(texto(primera), false);
  int32_t ultimaAgregada = primera;
  int32_t parada = n;
  for (int32_t i = primera + 1; i < n; ++i) {
    const std::string t = texto(i);
    if (EsGuionEn(fichas, i) || Igual(t, "and")) {
      palabras = true;
      // A hyphen or "and" can link numbers but not close the phrase, so the flag stays down until
      // another number word follows.
      terminaEnNumero = false;
      continue;
    }
    if (!esNumero(i, 0)) {
      parada = i;
      break;
    }
    agregarMixto(t, true);
    ultimaAgregada = i;
    terminaEnNumero = true;
    // When a hyphen follows the first token, the phrase ends at the first number word without a
    // hyphen after it: "twenty-one thousand" stops after "one".
    if (conGuion) {
      if (i + 1 < n && !EsGuionEn(fichas, i + 1)) {
        parada = i + 1;
        break;
      }
    } else if (i + 1 < n && EsGuionEn(fichas, i + 1)) {
      parada = i;
      break;
    }
  }
  ultima = parada - 1;
  // Steps back over one trailing link: in "two hundred and dogs" ultima is at "and", the token
  // before it is a number, and the phrase ends at "hundred".
  if (!terminaEnNumero && ultima > primera + 1 && esNumero(ultima - 1, 0)) {
    terminaEnNumero = true;
    if (ultima > ultimaAgregada + 1) agregarMixto(texto(ultima - 1), true);
    ultima = ultima - 1;
  }
  // A lone number, as in "two dogs", never raised the flag and is no phrase.
  if (!terminaEnNumero) {
    ultima = -1;
    return false;
  }
  const uint8_t agregadas = estado != nullptr ? estado->PalabrasDeUsuarioPrimero : 0;
  ListaDeBusqueda entradas(BuscarPalabraDeCategoria(contexto, texto(primera).c_str(), 'A', agregadas));
  for (int32_t k = entradas.lista->Count() - 1; k >= 0; --k) {
    TRegistroPalabra r, traduccion;
    if (!entradas.lista->GetRecord(k, r) ||
        !SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion, traduccion,
                                                1, agregadas) ||
        traduccion.Subcategoria != kSubcategoriaNumero) {
      entradas.lista->Delete(k);
    }
  }
  const bool diccionario = entradas.lista->Count() > 0;
  // A first word such as "million" can pass EsPalabraDeNumero without a number entry. It is
  // rejected here, because only a figure can do without one.
  if (!diccionario && !EsNumeroConSeparadores(texto(primera).c_str())) {
    ultima = -1;
    return false;
  }
  TCifras c = CifrasVacias();
  std::string resto;
  for (int32_t i = primera; i <= ultima; ++i) {
    // A copy, because ValorDeNumeroIngles may take out its commas; resto reads the token again
    // from the list.
    std::string t = texto(i);
    if (EsGuionEn(fichas, i) || Igual(t, "and")) {
      // resto gathers the English text after the first token, with no blank around a hyphen:
      // "twenty-one" leaves "-one", "two hundred" leaves " hundred".
      if (i > primera) resto += (!resto.empty() && resto.back() == '-') || t == "-" ? t : " " + t;
      continue;
    }
    // In "two thousand three five" the ones are taken when "five" comes, so the phrase ends at
    // "three" and reads "dos mil tres".
    if (!PonerValor(c, ValorDeNumeroIngles(t))) {
      ultima = i - 1;
      while (ultima > primera && (EsGuionEn(fichas, ultima) || Igual(texto(ultima), "and"))) --ultima;
      break;
    }
    if (i > primera) {
      const bool pegado = (!resto.empty() && resto.back() == '-') || EsGuionEn(fichas, i);
      resto += pegado ? texto(i) : " " + texto(i);
    }
  }
  // A token whose value has no place in the digit string ended the phrase
  // before it; a phrase left with one token is none.
  if (!HayCifras(c) || ultima <= primera) {
    // In "thousand million" the scale words have only zeros to move, so no digit is set and the
    // phrase is dropped.
    ultima = -1;
    return false;
  }
  // "3 million" is written from the mixed text as "3 millones", "twenty-one" from its digits as
  // "veintiuno".
  const std::string espanol = (!diccionario && palabras && cifras) ? mixto : TextoDeCardinal(c);
  const int32_t desde = lista->Count;
  if (diccionario) {
    TOpcionesDeAcepciones o;
    o.PrimeraPalabra = primera == 0 ? 1 : 0;
    // Kept in a named string because o.Texto only points into it; a temporary would be gone before
    // the call below.
    const std::string primero = texto(primera);
    o.Texto = primero.c_str();
    uint8_t propio = 0;
    AgregarAcepcionesEspeciales(contexto, estado, entradas.lista, lista, o, propio);
  } else {
    // A figure has no number entry to build on, so the same text is added twice, as category 0 and
    // as category 5.
    AgregarAcepcionLiteral(estado, espanol.c_str(), lista, 0, 1, kSubcategoriaNumero);
    AgregarAcepcionLiteral(estado, espanol.c_str(), lista, 5, 1, 5);
  }
  if (lista->Count == desde) {
    ultima = -1;
    return false;
  }
  AcabarSentidos(lista, desde, espanol, resto, !diccionario);
  return true;
}

}  // namespace parlino
