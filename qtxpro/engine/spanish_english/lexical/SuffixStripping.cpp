/*
 * Finds the base words behind a Spanish diminutive or an augmentative or superlative, so that
 * "casita" can be read through "casa". Analizar lower-cases the word, drops a plural "s", cuts
 * each ending of a table that fits and repairs the spelling of what is left. Completadas and
 * Pasada then add vowels, and an Analisis object looks up each candidate, either as a dictionary
 * word or as a participle or gerund, and gathers the accepted records. Diminutive answers are
 * pruned afterwards by whether the base really takes the ending that was cut. Both public
 * functions go through a per-thread memory, so pruning has to happen before an answer is stored.
 */
#include "qtxpro/engine/spanish_english/lexical/SuffixStripping.h"

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SpanishSyllables.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"

namespace parlino {
namespace {

// Length limit in bytes: a word of 56 or more gets an empty answer before anything is looked up.
constexpr size_t kLargoMaximo = 56;
constexpr uint8_t kAdjetivo = 0;
constexpr uint8_t kAdverbio = 2;
constexpr uint8_t kSustantivo = 7;

// Flags of the lookup written into each accepted record.
constexpr uint8_t kVocalCambiada = 0x04;   // the completion's "o" became "a"
constexpr uint8_t kConAdverbios = 0x08;
constexpr uint8_t kReintentoMasculino = 0x10;

// Works on single-byte Latin text without depending on the locale: 0xD1 becomes 0xF1, for example.
// 0xD7 is left out because it is the multiplication sign, which sits among the capitals but has no
// lower case.
char Minuscula(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

// The size test must come first, since s.size() - n would wrap around for a text shorter than the
// ending.
bool TerminaEn(const std::string& s, const char* fin) {
  const size_t n = std::strlen(fin);
  return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// One row of endings. Unused spellings are null and have to be skipped; minimo is the least length
// of the whole word, ending included, after a plural "s" has been dropped.
struct Terminacion {
  uint8_t codigo;
  const char* masculinas[2];
  const char* femeninas[2];
  size_t minimo;
};

// Endings overlap on purpose, and every row that fits is tried: "panecito" is cut to "pan" (code
// 2), "pane" (code 3) and "panec", respelled "panez" (code 4). Podar later chooses among the codes
// that found something.
constexpr Terminacion kDiminutivos[] = {
    {1, {"cecito", nullptr}, {"cecita", "cecica"}, 7},
    {1, {"cecillo", nullptr}, {"cecilla", nullptr}, 8},
    {2, {"ecito", "ecico"}, {"ecita", "ecica"}, 6},
    {2, {"ecillo", nullptr}, {"ecilla", nullptr}, 7},
    {3, {"cito", "cico"}, {"cita", "cica"}, 5},
    {3, {"cillo", nullptr}, {"cilla", nullptr}, 6},
    {4, {"ito", "ico"}, {"ita", "ica"}, 4},
    {4, {"illo", nullptr}, {"illa", nullptr}, 5},
};

constexpr Terminacion kAumentativos[] = {
    {11, {"\xF3n", nullptr}, {"ona", nullptr}, 3},
    {12, {"azo", nullptr}, {"aza", nullptr}, 4},
    {13, {"zote", nullptr}, {"zota", nullptr}, 5},
    {14, {"ote", nullptr}, {"ota", nullptr}, 4},
    {21, {"\xEDsimo", "isimo"}, {"\xEDsima", "isima"}, 6},
};

// The diminutives of a few words of family that keep an accent in the base.
struct Entera {
  const char* palabra;
  const char* base;
};
constexpr Entera kEnteras[] = {
    {"mama\xEDta", "mam\xE1"}, {"papa\xEDto", "pap\xE1"}, {"ti\xEDta", "tia"}, {"ti\xEDto", "tio"}};

// Holds the options of one analysis and collects the results of all its lookups. `plural` must be
// set before the first lookup, because it is copied into each result and also tightens the tests
// in Aceptable. Results stay in lookup order, which Podar relies on when it groups neighbours.
class Analisis {
 public:
  Analisis(TArchivosDiccionario* contexto, bool aumentativo, bool participio, bool gerundio,
           uint8_t agregadas)
      : contexto_(contexto),
        aumentativo_(aumentativo),
        participio_(participio),
        gerundio_(gerundio),
        agregadas_(agregadas) {}

  std::vector<TRegistroDeSufijo> resultado;
  bool plural = false;

  // The dictionary's records of `texto` that pass the tests of the class;
  // true when one was added.
  bool Directa(const std::string& texto, uint8_t codigo, uint8_t genero, uint8_t banderas,
               bool sufijoFemenino, bool marcaFemenina) {
    TDLLList* lista = BuscarPalabraLista(contexto_, 0, texto.c_str(), 0, 0, agregadas_);
    bool alguno = false;
    for (int32_t k = 0; lista != nullptr && k < lista->Count(); ++k) {
      TRegistroPalabra r;
      if (!lista->GetRecord(k, r) || !Aceptable(r, genero, banderas, sufijoFemenino)) continue;
      TRegistroDeSufijo s;
      s.Registro = r;
      s.Codigo = codigo;
      // The gender asked for (0 to 2) fits below the flag bits, so one byte carries both: a
      // masculine retry gives 8 + 16 + 1 = 25, a changed vowel 8 + 4 + 2 = 14.
      s.Banderas = static_cast<uint8_t>(banderas | genero);
      s.Plural = plural;
      s.Femenino = marcaFemenina || (aumentativo_ && sufijoFemenino && r.ParteDeLaOracion == kAdjetivo);
      resultado.push_back(s);
      alguno = true;
    }
    // Reached on every normal path, also with a null list; this is why a refused record uses
    // continue and not return.
    TerminarListaDeBusqueda(lista);
    return alguno;
  }

  // The conjugation library's reading of `texto` as a participle (or, in the
  // diminutive's gerund mode, a gerund).
  bool Verbal(const std::string& texto, uint8_t codigo, bool marcaFemenina) {
    // Tense 21 is the gerund and 20 the participle. The augmentative analysis accepts participles
    // whatever its options are, while a diminutive analysis with neither mode set stops at the
    // next line.
    const uint8_t tiempo = (!aumentativo_ && gerundio_) ? 21 : 20;
    if (!aumentativo_ && !gerundio_ && !participio_) return false;
    TBloqueDeDesconjugacion bloque;
    // Position -1 marks an entry as unfilled, so the loop below stops at the first one the library
    // did not write.
    for (TRegistroPalabra& r : bloque) r.Posicion = -1;
    TOpcionesDesconjugacionEspanola o;
    o.AgregadasPrimero = agregadas_ != 0;
    const size_t llenos = DesconjugarEspanol(contexto_, texto.c_str(), bloque, o);
    bool alguno = false;
    for (size_t k = 0; k < llenos && k < bloque.size() && bloque[k].Posicion != -1; ++k) {
      if (bloque[k].Flexion[flexion::kTiempo] != tiempo) continue;
      TRegistroDeSufijo s;
      s.Registro = bloque[k];
      s.Codigo = codigo;
      // In a diminutive this byte comes from the verb record, not from the lookup flags that
      // Directa stores there; readers of Banderas must know which path made the result.
      s.Banderas = aumentativo_ ? 0 : bloque[k].RasgoIngles2;
      s.Plural = plural;
      s.Femenino = marcaFemenina;
      resultado.push_back(s);
      alguno = true;
    }
    return alguno;
  }

  bool ModoVerbal() const { return participio_ || gerundio_; }

  // A completed base looked up as the mode asks.
  bool Completa(const std::string& texto, uint8_t codigo, uint8_t genero, uint8_t banderas,
                bool sufijoFemenino, bool marcaFemenina) {
    // The verbal path ignores gender, flags and the feminine suffix test: "cansadito" gives
    // "cansad" + "o", and only the tense of "cansado" decides.
    if (ModoVerbal()) return Verbal(texto, codigo, marcaFemenina);
    return Directa(texto, codigo, genero, banderas, sufijoFemenino, marcaFemenina);
  }

 private:
  // Decides whether a dictionary record may be the base. Only adjectives, nouns and, when the
  // flags allow them, adverbs get through; every later test can only refuse more.
  bool Aceptable(const TRegistroPalabra& r, uint8_t genero, uint8_t banderas, bool sufijoFemenino) const {
    const uint8_t parte = r.ParteDeLaOracion;
    if (parte != kAdjetivo && parte != kSustantivo && parte != kAdverbio) return false;
    if (parte == kAdverbio && (banderas & kConAdverbios) == 0) return false;
    // Guesses that swap the gender vowel are accepted for nouns alone, and a changed vowel also
    // requires Genero 3.
    if ((banderas & (kReintentoMasculino | kVocalCambiada)) != 0 && parte != kSustantivo) return false;
    if ((banderas & kVocalCambiada) != 0 && r.Genero != 3) return false;
    // Only a direct clash between 1 and 2 refuses a noun. Other gender values pass, and asking
    // with gender 0, as the whole-word table does, turns the test off.
    if (parte == kSustantivo && ((genero == 1 && r.Genero == 2) || (genero == 2 && r.Genero == 1)))
      return false;
    if (plural) {
      if (parte == kAdjetivo && (r.Numero == 2 || r.Numero == 3)) return false;
      if (parte == kSustantivo && (r.Subcategoria == 4 || r.Subcategoria == 5)) return false;
      if (parte == kAdverbio) return false;
    }
    // Combined with the masculine retry flag, which already demands a noun, this leaves only nouns
    // of Genero 4. The adjective test therefore matters just for the bare base of a feminine
    // ending, where the augmentative analysis also refuses Numero 1.
    if (sufijoFemenino) {
      if (parte == kSustantivo && r.Genero != 4) return false;
      const bool numeroRechazado = aumentativo_ ? (r.Numero == 1 || r.Numero == 2) : r.Numero == 2;
      if (parte == kAdjetivo && numeroRechazado && r.RasgoDeSubcategoria != 2 && r.RasgoDeSubcategoria != 4)
        return false;
    }
    return true;
  }

  TArchivosDiccionario* contexto_;
  bool aumentativo_;
  bool participio_;
  bool gerundio_;
  uint8_t agregadas_;
};

// The base's spelling before a vowel is added: "c" -> "z", "qu" -> "c".
std::string Ortografia(std::string base) {
  // "pececito" without "ecito" leaves "pec", which becomes "pez"; "poquito" without "ito" leaves
  // "poqu", which becomes "poc" and is then completed to "poco".
  if (TerminaEn(base, "c")) {
    base.back() = 'z';
  } else if (base.size() > 2 && TerminaEn(base, "qu")) {
    base.resize(base.size() - 2);
    base += 'c';
  }
  return base;
}

// One completion pass: `base` + `vocal` looked up, the other gender's vowel
// tried, and the plural forms. True when anything was found.
bool Pasada(Analisis& a, const std::string& base, char vocal, uint8_t codigo, bool femenina,
            bool primera, bool marcaEnMasculino) {
  const uint8_t genero = femenina ? 2 : 1;
  const std::string forma = base + vocal;
  bool hallado = a.Completa(forma, codigo, genero, kConAdverbios, false, femenina);
  // A feminine base that was found does not end the search on the first pass: the "o" form is
  // looked up too and may add records, but its outcome does not change `hallado`.
  if (hallado && femenina && primera) {
    a.Completa(base + 'o', codigo, 1, kConAdverbios | kReintentoMasculino, true, marcaEnMasculino);
  }
  if (!hallado && femenina) {
    hallado = a.Completa(base + 'o', codigo, 1, kConAdverbios | kReintentoMasculino, true, marcaEnMasculino);
  } else if (!hallado && vocal == 'o') {
    hallado = a.Completa(base + 'a', codigo, 2, kConAdverbios | kVocalCambiada, false, false);
  }
  if (a.plural) {
    // The plural of a feminine ending is the one lookup that admits no
    // adverbs; the plural mark refuses them in any case.
    const uint8_t banderas = femenina ? 0 : kConAdverbios;
    // The call stands to the left of || so that it runs even after a success: "gafitas" looks up
    // "gafa" and then "gafas" as well.
    hallado = a.Completa(forma + 's', codigo, genero, banderas, false, femenina) || hallado;
    if (femenina && TerminaEn(forma, "o")) {
      std::string fem = forma;
      fem.back() = 'a';
      hallado = a.Completa(fem + 's', codigo, genero, banderas, false, femenina) || hallado;
    }
  }
  return hallado;
}

// The completed lookups of one class match (base + vowel, up to `pasadas`
// passes). True when anything was found.
bool Completadas(Analisis& a, const std::string& base, uint8_t codigo, bool femenina, int pasadas,
                 bool marcaEnMasculino) {
  // Vowels in order of preference; the first pass that finds something ends the search.
  // Diminutives use two passes ("o" or "a", then "e") and augmentatives add "i", so "golpazo"
  // reaches "golpe" on the second.
  const char vocales[] = {femenina ? 'a' : 'o', 'e', 'i'};
  for (int pasada = 0; pasada < pasadas; ++pasada) {
    const char vocal = vocales[pasada];
    const bool primera = pasada == 0;
    if (Pasada(a, base, vocal, codigo, femenina, primera, marcaEnMasculino)) return true;
    // Class 4 only: "limpito" -> "limpio", then "espacito" -> "espacio".
    if (codigo != 4 || (vocal != 'o' && vocal != 'a')) continue;
    const std::string conI = base + 'i';
    if (Pasada(a, conI, vocal, codigo, femenina, primera, marcaEnMasculino)) return true;
    const std::string probada = conI + vocal;
    // Undoes the respelling made by Ortografia when an "i" follows: "espacito" was cut to "espac"
    // and respelled "espaz", so "espazio" is tried first and "espacio" here. The length test
    // counts the dropped plural "s".
    if (probada.size() + (a.plural ? 1 : 0) >= 5 && TerminaEn(conI, "zi")) {
      std::string conC = conI;
      conC[conC.size() - 2] = 'c';
      if (Pasada(a, conC, vocal, codigo, femenina, primera, marcaEnMasculino)) return true;
    }
  }
  return false;
}

std::vector<TRegistroDeSufijo> Analizar(TArchivosDiccionario* contexto, const char* palabra,
                                        bool aumentativo, bool participio, bool gerundio,
                                        uint8_t agregadas) {
  if (palabra == nullptr) return {};
  std::string w(palabra);
  if (w.size() >= kLargoMaximo) return {};
  for (char& c : w) c = Minuscula(c);
  Analisis a(contexto, aumentativo, participio, gerundio, agregadas);
  // From here on `w` is the singular, so the endings, the minimum lengths and the special words
  // below all see "casita" for "casitas". A gerund has no plural, hence the empty answer in that
  // mode.
  if (w.size() > 2 && w.back() == 's') {
    if (!aumentativo && gerundio) return {};
    w.pop_back();
    a.plural = true;
  }

  if (!aumentativo) {
    // These words go straight to Directa, even in the participle and gerund modes, and a hit does
    // not stop the table search that follows.
    for (const Entera& e : kEnteras) {
      if (w == e.palabra) a.Directa(e.base, 5, 0, kConAdverbios, false, false);
    }
  }
  const Terminacion* tabla = aumentativo ? kAumentativos : kDiminutivos;
  const size_t filas = aumentativo ? std::size(kAumentativos) : std::size(kDiminutivos);
  for (size_t f = 0; f < filas; ++f) {
    const Terminacion& t = tabla[f];
    bool femenina = false;
    const char* terminacion = nullptr;
    // Masculine spellings are tested first and the first match wins, so a row yields at most one
    // ending.
    for (const char* m : t.masculinas) {
      if (m != nullptr && terminacion == nullptr && TerminaEn(w, m)) terminacion = m;
    }
    for (const char* m : t.femeninas) {
      if (m != nullptr && terminacion == nullptr && TerminaEn(w, m)) {
        terminacion = m;
        femenina = true;
      }
    }
    // "ón" needs three letters, "ona" four.
    const size_t minimo = (t.codigo == 11 && femenina) ? 4 : t.minimo;
    if (terminacion == nullptr || w.size() < minimo) continue;

    std::string origen = w;
    // Runs once, or twice when the word has "ü" and the first round found nothing. "agüita" first
    // gives "agü" and "agüa"; the second round starts from "aguita" and reaches "agua". The
    // replacement is byte for byte, so the length of the ending stays valid.
    for (;;) {
      std::string base = origen.substr(0, origen.size() - std::strlen(terminacion));
      if (t.codigo != 11) base = Ortografia(base);
      const uint8_t genero = femenina ? 2 : 1;
      bool encontrado = false;
      // The base without any vowel comes first, as in "panecito" to "pan". The verbal modes skip
      // it because they must not return plain dictionary words.
      if (!participio && !gerundio) {
        encontrado = a.Directa(base, t.codigo, genero, kConAdverbios, femenina, femenina);
        if (femenina)
          encontrado = a.Directa(base, t.codigo, 2, kConAdverbios, false, femenina) || encontrado;
      }
      // Code 13 is looked up only as the bare base; the other codes also get the vowel
      // completions, even when the bare base was found.
      if (t.codigo != 13) {
        // For these two words a base found through the "o" form, such as "mano", is not marked
        // feminine.
        const bool marca = aumentativo || (w != "manecilla" && w != "manita");
        encontrado = Completadas(a, base, t.codigo, femenina, aumentativo ? 3 : 2, marca) || encontrado;
      }
      if (encontrado || origen.find('\xFC') == std::string::npos) {
        // Runs whether or not something was found, and its result is not needed because the loop
        // ends here.
        a.Verbal(base, t.codigo, femenina);
        break;
      }
      for (char& c : origen) {
        if (c == '\xFC') c = 'u';
      }
    }
  }
  // The explicit move is needed: a member of a local object is not moved out automatically, and
  // the vector would be copied.
  return std::move(a.resultado);
}

// strchr also matches the terminating zero of its list, so the null character has to be refused
// separately.
bool EsConsonante(char c) { return std::strchr("bcdfghjklmnpqrstvwxyz\xF1", Minuscula(c)) != nullptr && c != '\0'; }

bool ContieneAlguno(const std::string& s, std::initializer_list<const char*> pares) {
  for (const char* p : pares) {
    if (s.find(p) != std::string::npos) return true;
  }
  return false;
}

// The diminutive suffix a base word takes by its shape.
bool PideCodigo2(const std::string& h, const TSilabas& s, uint8_t subcategoria) {
  // One-syllable words ending in a consonant take "-ecito": "pan", "panecito". So do two-syllable
  // words with certain diphthongs or a final "e", like "puerta" or "coche". Testing the syllable
  // count first also protects the access to Silabas[1].
  if (s.Cuenta() == 1 && !h.empty() && EsConsonante(h.back()) && h != "ruin" && subcategoria != 4 &&
      subcategoria != 5)
    return true;
  if (s.Cuenta() == 2 && (ContieneAlguno(s.Silabas[0], {"ei", "ie", "ue"}) || TerminaEn(h, "e") ||
                          ContieneAlguno(s.Silabas[1], {"ia", "io", "ua"})))
    return true;
  // Words whose shape does not ask for this suffix but which accept it all the same.
  return h == "prado" || h == "llano" || h == "mano";
}

bool PideCodigo3(const std::string& h, const TSilabas& s) {
  // Covers "mujer", "mujercita". The "n" rule below has no syllable condition, so "pan" satisfies
  // both this function and PideCodigo2, and "pancito" is accepted beside "panecito".
  if (s.Cuenta() >= 2 && TerminaEn(h, "r") && !TieneTilde(h) && h != "vasar" && h != "alfiler") return true;
  return h.size() > 1 && TerminaEn(h, "n") && !TieneTilde(h);
}

bool Correcto(const TRegistroDeSufijo& r) {
  std::string h(r.Registro.Palabra);
  for (char& c : h) c = Minuscula(c);
  TSilabas s;
  SepararSilabas(h, s);
  switch (r.Codigo) {
    case 2:
      return PideCodigo2(h, s, r.Registro.Subcategoria);
    case 3:
      return PideCodigo3(h, s);
    // Code 4 is what remains when the shape asks for neither of the others. The tests repeat those
    // of PideCodigo2 except its three listed words, so "mano" is right with both "manecita" and
    // "manita". A change to the shape rules there has to be made here as well.
    case 4: {
      const bool monosilabo = s.Cuenta() == 1 && !h.empty() && EsConsonante(h.back()) && h != "ruin" &&
                              r.Registro.Subcategoria != 4 && r.Registro.Subcategoria != 5;
      const bool bisilabo = s.Cuenta() == 2 && (ContieneAlguno(s.Silabas[0], {"ei", "ie", "ue"}) ||
                                                TerminaEn(h, "e") ||
                                                ContieneAlguno(s.Silabas[1], {"ia", "io", "ua"}));
      return !monosilabo && !bisilabo && !PideCodigo3(h, s);
    }
    // Codes 1 and 5 end here, so their results survive pruning only when no other result in the
    // list is judged correct.
    default:
      return false;
  }
}

// Compared only between neighbours, so equal results separated by a different one form two runs.
bool MismoGrupo(const TRegistroDeSufijo& a, const TRegistroDeSufijo& b) {
  return std::strcmp(a.Registro.Palabra, b.Registro.Palabra) == 0 && a.Codigo == b.Codigo &&
         a.Plural == b.Plural && a.Femenino == b.Femenino &&
         a.Registro.ParteDeLaOracion == b.Registro.ParteDeLaOracion;
}

// Keeps the runs whose base takes the suffix that was cut, when any does.
void Podar(std::vector<TRegistroDeSufijo>& lista) {
  std::vector<bool> correcto(lista.size(), false);
  bool alguno = false;
  for (size_t k = 0; k < lista.size();) {
    size_t fin = k + 1;
    while (fin < lista.size() && MismoGrupo(lista[k], lista[fin])) ++fin;
    // The first record answers for its whole run, including its Subcategoria, which MismoGrupo
    // does not compare although the one-syllable test depends on it.
    const bool ok = Correcto(lista[k]);
    for (size_t j = k; j < fin; ++j) correcto[j] = ok;
    alguno = alguno || ok;
    k = fin;
  }
  bool habia4 = false;
  for (const TRegistroDeSufijo& r : lista) habia4 = habia4 || r.Codigo == 4;
  // With no correct run the list is left whole, so an irregular diminutive still keeps its
  // readings.
  if (alguno) {
    std::vector<TRegistroDeSufijo> quedan;
    for (size_t k = 0; k < lista.size(); ++k) {
      if (correcto[k]) quedan.push_back(lista[k]);
    }
    lista = std::move(quedan);
  }
  // Code 4 has the shortest endings and matches inside the longer ones, so it gives way to any
  // other code still present: codes 2 and 4 leave just 2, while a list of 4s stays as it is. This
  // also applies when no run was correct.
  bool otro = false;
  for (const TRegistroDeSufijo& r : lista) otro = otro || r.Codigo != 4;
  if (habia4 && otro) std::erase_if(lista, [](const TRegistroDeSufijo& r) { return r.Codigo == 4; });
}

// Both analyses are asked of every word the dictionary does not know as it
// stands, mostly the same words again: their answers are remembered per
// thread for the dictionary they were read from (core/DictionaryMemo.h). The
// key: the analysis and its options as one character, then the text.
std::vector<TRegistroDeSufijo> Recordadas(TArchivosDiccionario* contexto, const char* palabra,
                                          bool aumentativo, bool participio, bool gerundio,
                                          uint8_t agregadas) {
  thread_local TRecuerdosDeDiccionario<std::string, std::vector<TRegistroDeSufijo>> recordadas(2048);
  // Must precede the key, since appending a null pointer to a string is undefined.
  if (palabra == nullptr) return {};
  // The options add up to 0 to 15, giving one character from '0' to '?': a gerund diminutive with
  // agregadas set is 4 + 8 = 12, '<'. All nonzero values of agregadas share an entry, and the word
  // keeps its capitals, so "Casita" and "casita" are stored apart.
  std::string clave(1, static_cast<char>('0' + (aumentativo ? 1 : 0) + (participio ? 2 : 0) +
                                         (gerundio ? 4 : 0) + (agregadas != 0 ? 8 : 0)));
  clave += palabra;
  return recordadas.Recordado(contexto, std::move(clave), [&] {
    std::vector<TRegistroDeSufijo> lista =
        Analizar(contexto, palabra, aumentativo, participio, gerundio, agregadas);
    // Only diminutives are pruned, because Correcto has rules for their codes alone. Doing it
    // inside the lambda means the stored answer is already the pruned one.
    if (!aumentativo) Podar(lista);
    return lista;
  });
}

}  // namespace

std::vector<TRegistroDeSufijo> AnalizarDiminutivo(TArchivosDiccionario* contexto,
                                                  const char* palabra, bool modoParticipio,
                                                  bool modoGerundio, uint8_t agregadasPrimero) {
  // A failure inside the analysis leaves the word without diminutive
  // readings (and nothing remembered); the lexical pass goes on with its
  // other steps.
  try {
    return Recordadas(contexto, palabra, false, modoParticipio, modoGerundio, agregadasPrimero);
  } catch (...) {
    return {};
  }
}

// Has no gerund mode and returns every record found, unpruned. Unlike AnalizarDiminutivo it
// catches nothing, so an exception from the analysis reaches the caller.
std::vector<TRegistroDeSufijo> AnalizarAumentativo(TArchivosDiccionario* contexto,
                                                   const char* palabra, bool modoParticipio,
                                                   uint8_t agregadasPrimero) {
  return Recordadas(contexto, palabra, true, modoParticipio, false, agregadasPrimero);
}

}  // namespace parlino
