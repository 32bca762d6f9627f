/*
 * Finds which Spanish verb entries of a dictionary a written word or verb group may be a form of,
 * and with what tense, person and pronouns. The constructor reads endings and irregular forms off
 * conjugated model verbs; from these, Candidatos guesses infinitives generously, so many guesses
 * are no verbs. Entradas keeps the guesses the dictionary holds, and AnalizarPalabra or
 * AnalizarCompuesto conjugates each one and accepts the slots that give back the written text.
 * Guesses, entries, paradigms and yes-or-no answers are remembered between calls; the entries
 * depend on the dictionary in use, so Analizar drops them when its caller signals a change.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "formbank32/Codigos.h"
#include "formbank32/Desconjugacion.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

// One bit per conjugation group, so that an ending shared by several groups is stored once with a
// mask.
constexpr int kBitAr = 1 << kGrupoAr;
constexpr int kBitEr = 1 << kGrupoEr;
constexpr int kBitIr = 1 << kGrupoIr;

// Indexed by the group constants; slot 0 is a filler, as GrupoDe's 0 means that a text is no
// infinitive.
const char* const kInfinitivos[] = {"", "ar", "er", "ir"};

// Words whose candidates and verb-form test are kept at most; past it they
// are worked out again.
constexpr std::size_t kFormasRecordadas = 4096;

// A run that splits into two or more pronouns is refused, because before the verb each pronoun is
// a word of its own.
bool EsPronombre(std::string_view t) {
  std::vector<std::string> partes;
  return PartirPronombres(t, &partes) && partes.size() == 1;
}

// "se" has no code here and would give 0: its code depends on the entry and on the next pronoun,
// so both analyses settle it before they call this.
std::uint8_t CodigoDePronombre(std::string_view t) {
  if (t == "me") return kMe;
  if (t == "te") return kTe;
  if (t == "le") return kLe;
  if (t == "nos") return kNos;
  if (t == "os") return kOs;
  if (t == "los") return kLos;
  if (t == "la") return kLa;
  if (t == "lo") return kLo;
  if (t == "las") return kLas;
  if (t == "les") return kLes;
  return 0;
}

// Persons 3 and 6 share "se", and so does 0, the person of an infinitive or gerund.
bool EsReflexivoDe(std::string_view t, int persona) {
  switch (persona) {
    case 1: return t == "me";
    case 2: return t == "te";
    case 4: return t == "nos";
    case 5: return t == "os";
    default: return t == "se";
  }
}

// Gives 0 for "se" as well, since it does not tell the person; a caller that looks for reflexives
// has to test "se" apart.
int PersonaDeReflexivo(std::string_view t) {
  if (t == "me") return 1;
  if (t == "te") return 2;
  if (t == "nos") return 4;
  if (t == "os") return 5;
  return 0;
}

// The empty text needs its own test, because all_of is true for it.
bool SoloLetras(std::string_view t) {
  if (t.empty()) return false;
  return std::all_of(t.begin(), t.end(), EsLetraEspanola);
}

std::vector<std::string> Fichas(std::string_view t) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && t[i] == ' ') ++i;
    size_t j = i;
    while (j < t.size() && t[j] != ' ') ++j;
    if (j > i) r.emplace_back(t.substr(i, j - i));
    i = j;
  }
  return r;
}

bool ConVocal(std::string_view t) { return std::any_of(t.begin(), t.end(), EsVocal); }

// Appends to `r` each stem a stem may have been before its spelling and vowel
// changed, for an ending of the group that begins with `e0`, followed by
// `infinitivo`: empiec-e -> empez, sig-o -> segu, cuent-o -> cont, huy-o ->
// hu, podr-ido -> pudr. A stem without a vowel is left out. In no order and
// possibly repeated: the caller sorts them and drops the repeats.
void AgregarVariantes(const std::string& s, char e0, int grupo, bool participio, std::string_view infinitivo,
                      std::vector<std::string>& r) {
  // Eight is the most the calls below can fill: the stem itself, five changes before a or o, and
  // two more for y and uy. Another cambiarFinal on that path needs a larger array.
  std::string finales[8];
  int cuantos = 0;
  finales[cuantos++] = s;
  auto cambiarFinal = [&](std::string_view de, std::string_view a) {
    // The stem must be longer than the part replaced, so at least one letter stays in front of the
    // change.
    if (s.size() > de.size() && s.ends_with(de)) {
      std::string& f = finales[cuantos++];
      f.assign(s, 0, s.size() - de.size());
      f += a;
    }
  };
  bool aeo = e0 == 'a' || e0 == 'e' || e0 == 'o';
  // An -ar verb respells its last consonant before e to keep the sound: busque gives busc, llegue
  // gives lleg, averigüe gives averigu.
  if (grupo == kGrupoAr && e0 == 'e') {
    cambiarFinal("qu", "c");
    cambiarFinal("gu", "g");
    cambiarFinal("c", "z");
    cambiarFinal("g\xFC", "gu");
  } else if (grupo != kGrupoAr) {
    // The opposite case, -er and -ir verbs before a or o: delinco gives delinqu, venzo gives venc,
    // cojo gives cog, conozco gives conoc.
    if (e0 == 'a' || e0 == 'o') {
      cambiarFinal("g", "gu");
      cambiarFinal("c", "qu");
      cambiarFinal("z", "c");
      cambiarFinal("j", "g");
      cambiarFinal("zc", "c");
    }
    if (aeo) {
      cambiarFinal("y", "");  // huyo, huyes
      cambiarFinal("uy", "\xFC");  // arguyo: argüir
    }
    if (e0 == 'y') cambiarFinal("gu", "g\xFC");  // arguyó
  }
  auto agregar = [&](std::string_view antes, std::string_view medio, std::string_view despues) {
    std::string v;
    v.reserve(antes.size() + medio.size() + despues.size() + infinitivo.size());
    v += antes;
    v += medio;
    v += despues;
    if (!ConVocal(v)) return;
    v += infinitivo;
    r.push_back(std::move(v));
  };
  // Vowel changes are tried on each respelled stem too, since both can meet in one form: sigo has
  // the stem sig, which becomes sigu, and then i to e gives segu, hence seguir.
  for (int n = 0; n < cuantos; ++n) {
    const std::string_view f = finales[n];
    agregar(f, {}, {});
    // The last vowel group of the stem (the u of gu, qu is no vowel).
    int fin = -1;
    // Searched from the right, because the vowel that changes is the last one of the stem. A final
    // u after g or q is passed over, or sigu would offer its u instead of its i.
    for (int i = static_cast<int>(f.size()) - 1; i >= 0; --i) {
      bool muda = f[i] == 'u' && i > 0 && (f[i - 1] == 'g' || f[i - 1] == 'q') && i + 1 == static_cast<int>(f.size());
      if (EsVocal(f[i]) && !muda) {
        fin = i;
        break;
      }
    }
    if (fin < 0) continue;
    // The group grows to the left over neighbouring vowels but stops at the u of qu or gu: in
    // quier it is "ie", not "uie", so the change to quer is found.
    int ini = fin;
    while (ini > 0 && EsVocal(f[ini - 1]) &&
           !(f[ini - 1] == 'u' && ini > 1 && (f[ini - 2] == 'q' || f[ini - 2] == 'g'))) {
      --ini;
    }
    const std::string_view grupoVocal = f.substr(ini, fin - ini + 1);
    const std::string_view antes = f.substr(0, ini);
    const std::string_view despues = f.substr(fin + 1);
    // The whole group must be equal to `de`; a diphthong inside a longer run of vowels is left
    // alone.
    auto cambio = [&](std::string_view de, std::initializer_list<const char*> a) {
      if (grupoVocal != de) return;
      for (const char* x : a) agregar(antes, x, despues);
    };
    cambio("ie", {"e", "i"});
    cambio("ue", {"o", "u"});
    // avergüence arrives here as avergüenz, after c became z, and leaves as avergonz.
    cambio("\xFC" "e", {"o"});
    if (grupo != kGrupoAr) {
      cambio("i", {"e"});  // pido, sintió
      cambio("u", {"o"});  // durmió
    }
    if (participio) cambio("o", {"u"});  // podrido: pudrir
    // An h written only because the word begins with ue goes away with it: huele has the stem
    // huel, which gives ol and so oler.
    if (grupoVocal == "ue" && antes.ends_with('h')) agregar(antes.substr(0, antes.size() - 1), "o", despues);
    // Likewise the y of an initial ye: yerro has the stem yerr, which gives err and so errar.
    if (grupoVocal == "e" && antes.ends_with('y')) agregar(antes.substr(0, antes.size() - 1), "e", despues);
    if (grupoVocal == "e" && antes.ends_with("gu")) agregar(antes.substr(0, antes.size() - 2), "g", despues);
  }
}

// `forma` is the paradigm's form, `texto` the written word. With `sinTildes`
// the text may lack an accent the form has (cantabamos), but an accent the
// text does write must be the form's: "miró" is no spelling of "miro".
bool Iguales(std::string_view forma, std::string_view texto, bool sinTildes) {
  if (forma == texto) return true;
  if (!sinTildes || forma.size() != texto.size()) return false;
  const std::string llana = QuitarTildes(forma);
  const std::string textoLlano = QuitarTildes(texto);
  if (llana != textoLlano) return false;
  // The accent of a one-syllable form tells it from another word ("dé",
  // "de"; "sé", "se"): left out, the text is that other word, no
  // misspelling ("los de Madrid" is no "los dé").
  if (std::count_if(llana.begin(), llana.end(), [](char c) { return std::strchr("aeiou", c) != nullptr; }) <= 1)
    return false;
  // Each differing letter must be plain in the text, so accents may be missing but not added.
  // Reading both copies by one index relies on QuitarTildes keeping the length.
  for (size_t i = 0; i < forma.size(); ++i) {
    if (forma[i] != texto[i] && textoLlano[i] != texto[i]) return false;
  }
  return true;
}

// What is left without "se" must itself be an infinitive; the minimum of four letters lets irse
// through. `sinSe` may be null and is written only when the answer is true, so callers fill in the
// plain infinitive themselves otherwise.
bool EsPronominal(std::string_view palabra, std::string* sinSe) {
  if (palabra.size() >= 4 && palabra.ends_with("se") &&
      ConjugadorEspanol::GrupoDe(palabra.substr(0, palabra.size() - 2)) != 0) {
    if (sinSe) *sinSe = std::string(palabra.substr(0, palabra.size() - 2));
    return true;
  }
  return false;
}

// Records already given: the same entry with the same inflection once.
bool YaEsta(const std::vector<TRegistroPalabra>& salida, const TRegistroPalabra& r) {
  for (const TRegistroPalabra& s : salida) {
    if (s.Posicion == r.Posicion && std::equal(s.Flexion, s.Flexion + 8, r.Flexion)) return true;
  }
  return false;
}

}  // namespace

// Both indexes come from the conjugator's own paradigms, so a change in its tables reaches them
// without edits here. Their keys carry no accents, and CandidatosSinRecordar strips the word in
// the same way before it compares.
AnalizadorEspanol::AnalizadorEspanol(const ConjugadorEspanol& conjugador)
    : c_(conjugador), cache_(conjugador) {
  // Endings, read off regular verbs and those whose stems end in a vowel,
  // Ã± or ll (leyÃ³, taÃ±Ã³, bullÃ³), unaccented.
  std::map<std::string, int> terminaciones;
  // `raiz` is the number of letters to cut from each form to leave its ending: 2 for amar turns
  // amaba into aba.
  struct Prototipo {
    const char* infinitivo;
    int raiz;
    int bit;
  };
  const Prototipo prototipos[] = {{"amar", 2, kBitAr}, {"temer", 3, kBitEr}, {"partir", 4, kBitIr},
                                  {"leer", 2, kBitEr}, {"huir", 2, kBitIr},  {"bullir", 4, kBitIr}};
  for (const Prototipo& p : prototipos) {
    ParadigmaEspanol par = c_.Conjugar(p.infinitivo, 0);
    auto agregar = [&](const std::string& forma, int bit) {
      // Skips empty slots of the paradigm and forms with nothing after the stem.
      if (forma.size() <= static_cast<size_t>(p.raiz)) return;
      // Groups add up under one ending: "e" gets the -ar bit from ame, the -er bit from teme and
      // the -ir bit from parte.
      terminaciones[QuitarTildes(forma.substr(p.raiz))] |= bit;
    };
    agregar(par.infinitivo, p.bit);
    agregar(par.participio, p.bit);
    agregar(par.gerundio, p.bit);
    for (int t = 1; t <= 9; ++t) {
      for (int q = 1; q <= 6; ++q) agregar(par.simples[t][q], p.bit);
    }
  }
  // Stands for -er and -ir verbs alike: tañera adds "era" for both groups, where temer has "iera".
  // The stem is three letters, one byte each.
  ParadigmaEspanol tanner = c_.Conjugar("ta\xF1" "er", 0);
  for (int t = 1; t <= 9; ++t) {
    for (int q = 1; q <= 6; ++q) {
      const std::string& f = tanner.simples[t][q];
      if (f.size() > 3) terminaciones[QuitarTildes(f.substr(3))] |= kBitEr | kBitIr;
    }
  }
  terminaciones["endo"] |= kBitEr | kBitIr;
  // Participles agree: cantada, cantados.
  for (const char* f : {"ada", "ados", "adas"}) terminaciones[f] |= kBitAr;
  for (const char* f : {"ida", "idos", "idas"}) terminaciones[f] |= kBitEr | kBitIr;
  for (const auto& [t, bits] : terminaciones) {
    if (t.empty()) continue;  // every ending read off the models has a letter
    // The index is that of the pair appended on the next line, so the two must stay in this order.
    // The cast keeps letters above 127 from becoming negative indexes.
    terminacionesPorLetra_[static_cast<unsigned char>(t.back())].push_back(terminaciones_.size());
    terminaciones_.emplace_back(t, bits);
  }

  // Every form of every model, so that tuvo and mantuvo lead to tener.
  for (int clase = 0; clase < kClases; ++clase) {
    const ModeloEspanol* m = c_.Tablas().Modelo(clase);
    if (!m || m->modelo.empty() || ConjugadorEspanol::GrupoDe(m->modelo) == 0) continue;
    ParadigmaEspanol par = c_.Conjugar(m->modelo, clase);
    if (!par.valido) continue;
    // A set, because several slots of a paradigm often share one form.
    std::set<std::string> formas{par.infinitivo, par.participio, par.gerundio};
    for (int t = 1; t <= 9; ++t) {
      for (int q = 1; q <= 6; ++q) formas.insert(par.simples[t][q]);
    }
    if (par.participio.ends_with('o')) {
      std::string base = par.participio.substr(0, par.participio.size() - 1);
      for (const char* f : {"a", "os", "as"}) formas.insert(base + f);
    }
    for (const std::string& f : formas) {
      if (f.empty()) continue;
      std::string llana = QuitarTildes(f);
      // The length has to be read before the text is moved into the map on the next line.
      largoDeFormaDeModelo_ = std::max(largoDeFormaDeModelo_, llana.size());
      // Forms that differ only in an accent share a key and may add the same pair twice; the final
      // sort and unique in CandidatosSinRecordar absorb that.
      formasDeModelo_[std::move(llana)].emplace_back(m->modelo, clase);
    }
  }
}

// Returns a copy, so a caller may loop over the list while later calls clear the memory. Though
// const, it writes to that memory, so calls on one object must not run at the same time.
std::vector<std::string> AnalizadorEspanol::Candidatos(std::string_view forma) const {
  // Kept as one text, each candidate followed by a zero (no candidate holds
  // one): a few thousand words' lists stay small.
  std::string clave(forma);
  if (const auto hallada = candidatos_.find(clave); hallada != candidatos_.end()) {
    std::vector<std::string> r;
    const std::string& juntos = hallada->second;
    for (std::size_t desde = 0; desde < juntos.size();) {
      // The zero is found each time, since every candidate was stored with one after it. A word
      // without candidates is kept as an empty text and gives an empty list.
      const std::size_t cero = juntos.find('\0', desde);
      r.emplace_back(juntos, desde, cero - desde);
      desde = cero + 1;
    }
    return r;
  }
  std::vector<std::string> r = CandidatosSinRecordar(forma);
  std::string juntos;
  for (const std::string& c : r) {
    juntos += c;
    juntos += '\0';
  }
  // A full memory is dropped whole before the new word goes in, which keeps it within the limit
  // without tracking age.
  if (candidatos_.size() >= kFormasRecordadas) candidatos_.clear();
  candidatos_.emplace(std::move(clave), std::move(juntos));
  return r;
}

std::vector<std::string> AnalizadorEspanol::CandidatosSinRecordar(std::string_view forma) const {
  const std::string f = QuitarTildes(forma);
  // Gathered with repeats, then sorted and made unique: the order and the
  // texts an ordered set gives, without a node per candidate.
  std::vector<std::string> r;
  if (ConjugadorEspanol::GrupoDe(f) != 0) r.push_back(f);
  // Only an ending with the word's last letter can end it.
  if (!f.empty()) {
    for (const std::size_t indice : terminacionesPorLetra_[static_cast<unsigned char>(f.back())]) {
      const auto& [t, bits] = terminaciones_[indice];
      // At least one letter must remain as the stem; a word that is nothing but an ending can
      // still be found among the model forms below.
      if (f.size() <= t.size() || !f.ends_with(t)) continue;
      const std::string raiz = f.substr(0, f.size() - t.size());
      // True for ido, ida, idos and idas, but also for the imperative ending "id"; it only adds
      // the guess from o to u, so the extra case costs a candidate at most.
      const bool participio = t.starts_with("id");
      for (int g = kGrupoAr; g <= kGrupoIr; ++g) {
        if (!(bits & (1 << g))) continue;
        AgregarVariantes(raiz, t.empty() ? '\0' : t[0], g, participio, kInfinitivos[g], r);
      }
    }
  }
  // No model form is longer than the longest one: shorter endings only.
  const std::string_view llana(f);
  // If the longest model form had 10 letters, a word of 13 would start at k = 3, as any longer
  // ending could not be in the map.
  const std::size_t desde = f.size() > largoDeFormaDeModelo_ ? f.size() - largoDeFormaDeModelo_ : 0;
  for (size_t k = desde; k < f.size(); ++k) {
    const auto it = formasDeModelo_.find(llana.substr(k));
    if (it == formasDeModelo_.end()) continue;
    const std::string_view prefijo = llana.substr(0, k);
    for (const auto& [modelo, clase] : it->second) {
      std::string verbo(prefijo);
      verbo += modelo;
      // A prefixed verb counts only if it conjugates by the model's class: mantuvo splits into man
      // and tuvo, and mantener must be of tener's class. Without a prefix the verb is the model
      // itself and needs no test.
      if (!prefijo.empty() && c_.Clasificar(verbo) != clase) continue;
      r.push_back(std::move(verbo));
    }
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  // The stems were built without accents, while Entradas compares the exact spelling, so the
  // infinitive's accent has to be put back here.
  for (std::string& c : r) c = TildeDeInfinitivo(std::move(c));
  return r;
}

// True means only that the text is worth analysing; the dictionary is not asked. The key is the
// text as given, so different capitals are remembered apart.
bool AnalizadorEspanol::PuedeSerFormaVerbal(std::string_view texto) const {
  std::string clave(texto);
  if (const auto hallada = formasVerbales_.find(clave); hallada != formasVerbales_.end()) {
    return hallada->second;
  }
  if (formasVerbales_.size() >= kFormasRecordadas) formasVerbales_.clear();
  const bool puede = PuedeSerFormaVerbalSinRecordar(texto);
  formasVerbales_.emplace(std::move(clave), puede);
  return puede;
}

bool AnalizadorEspanol::PuedeSerFormaVerbalSinRecordar(std::string_view texto) const {
  std::vector<std::string> fichas = Fichas(texto);
  if (fichas.empty() || fichas.size() > 4) return false;
  const std::string& ultima = fichas.back();
  // A verb group may open with a negation or a pronoun before the verb (no
  // lo sÃ©, se lo he dicho): the analysis of the group starts at that word.
  // "hay", haber's impersonal present, is read by the program itself.
  if (fichas.size() == 1 &&
      (ultima == "no" || ultima == "se" || ultima == "hay" || EsPronombre(ultima))) {
    return true;
  }
  if (ultima.size() < 2 || !SoloLetras(ultima)) return false;
  if (!Candidatos(ultima).empty()) return true;
  // Tries each split into a form of two letters or more and joined pronouns: dámelo passes at k =
  // 2 if dá has candidates.
  for (size_t k = 2; k < ultima.size(); ++k) {
    if (PartirPronombres(std::string_view(ultima).substr(k), nullptr) && !Candidatos(ultima.substr(0, k)).empty()) {
      return true;
    }
  }
  return false;
}

// Swapping with empty containers gives their storage back, which clear need not do. References
// obtained from Entradas or from the paradigm cache are dead afterwards.
void AnalizadorEspanol::Olvidar() {
  cache_.Olvidar();
  decltype(entradas_)().swap(entradas_);
  memoriaDeEntradas_ = {};
  decltype(candidatos_)().swap(candidatos_);
  decltype(formasVerbales_)().swap(formasVerbales_);
}

// The reference points into the memory, which also keeps empty results. The key is the infinitive
// alone, so `d` must be the dictionary the memory was filled from.
const std::vector<TRegistroPalabra>& AnalizadorEspanol::Entradas(DiccionarioDeVerbos& d, const std::string& inf) {
  auto it = entradas_.find(inf);
  if (it != entradas_.end()) return it->second;
  std::vector<TRegistroPalabra> r;
  for (TRegistroPalabra& e : d.Buscar(false, inf)) {
    if (e.ParteDeLaOracion != kParteVerbo) continue;
    e.Palabra[sizeof(e.Palabra) - 1] = '\0';
    // The search may return neighbours of the word; only an entry spelled exactly like the
    // infinitive is kept.
    if (Minusculas(e.Palabra) != inf) continue;
    // Starts the inflection at zero, so that unused pronoun slots compare equal in YaEsta.
    std::fill(e.Flexion, e.Flexion + 8, 0);
    r.push_back(e);
  }
  return entradas_.emplace(inf, std::move(r)).first->second;
}

void AnalizadorEspanol::Analizar(std::string_view texto, const OpcionesDeAnalisis& o,
                                 DiccionarioDeVerbos& d, std::vector<TRegistroPalabra>& salida,
                                 size_t maximo, const MemoriaDeEntradas& memoria) {
  // Entries are reused only under the same non-zero generation as last time. The limit is tested
  // here and not in Entradas, so references stay valid during one analysis, which may therefore
  // pass it a little.
  if (memoria.generacion == 0 || !(memoria == memoriaDeEntradas_) ||
      entradas_.size() >= kFormasRecordadas) {
    entradas_.clear();
    memoriaDeEntradas_ = memoria;
  }
  std::vector<std::string> fichas = Fichas(Minusculas(texto));
  if (fichas.empty()) return;
  for (const std::string& f : fichas) {
    if (!SoloLetras(f) || f.size() > 50) return;
  }
  std::vector<std::string> procliticos;
  size_t i = 0;
  if (o.procliticos) {
    // The last word is never taken as a pronoun, since a verb must remain. "se lo he dicho" gives
    // up se and lo and leaves two words, a compound tense; if more than two remain, nothing is
    // added.
    while (i + 1 < fichas.size() && EsPronombre(fichas[i]) && procliticos.size() < 3) {
      procliticos.push_back(fichas[i++]);
    }
  }
  size_t quedan = fichas.size() - i;
  if (quedan == 1) {
    AnalizarPalabra(fichas[i], procliticos, o, d, salida, maximo);
  } else if (quedan == 2) {
    AnalizarCompuesto(fichas[i], fichas[i + 1], procliticos, o, d, salida, maximo);
  }
}

// One verb word, with its pronouns joined after it (enclitics) or given as
// words before it (proclitics).
void AnalizadorEspanol::AnalizarPalabra(const std::string& palabra, const std::vector<std::string>& procliticos,
                                        const OpcionesDeAnalisis& o, DiccionarioDeVerbos& d,
                                        std::vector<TRegistroPalabra>& salida, size_t maximo) {
  struct Particion {
    std::string forma;                 // the verb form without pronouns
    std::vector<std::string> pronombres;
    bool encliticos = false;
  };
  std::vector<Particion> particiones;
  // The undivided word goes first, so with soloPrimero a reading without joined pronouns wins.
  particiones.push_back({palabra, procliticos, false});
  if (o.encliticos && procliticos.empty()) {
    for (size_t k = 2; k < palabra.size(); ++k) {
      std::vector<std::string> pron;
      if (!PartirPronombres(std::string_view(palabra).substr(k), &pron) || pron.size() > 3) continue;
      std::string x = palabra.substr(0, k);
      // Joining pronouns can add an accent to the verb, so the form is tried with and without it.
      std::set<std::string> bases{x, QuitarTildes(x)};
      // Letters lost at the joint are restored: vámonos leaves vámo, tried as vamos, and sentaos
      // leaves senta, tried as sentad on the next line.
      if (pron[0] == "nos" || pron[0] == "se") bases.insert(QuitarTildes(x) + "s");
      if (pron[0] == "os") bases.insert(QuitarTildes(x) + "d");
      for (const std::string& b : bases) particiones.push_back({b, pron, true});
    }
  }

  for (const Particion& part : particiones) {
    bool conReflexivo = false;
    for (const std::string& p : part.pronombres) conReflexivo = conReflexivo || p == "se" || PersonaDeReflexivo(p) != 0;
    for (const std::string& candidato : Candidatos(part.forma)) {
      // A copy, because the pronominal entries are appended to it and must not enter the memory
      // kept for the plain infinitive.
      std::vector<TRegistroPalabra> entradas = Entradas(d, candidato);
      if (o.pronominales || conReflexivo) {
        const std::vector<TRegistroPalabra>& pron = Entradas(d, candidato + "se");
        entradas.insert(entradas.end(), pron.begin(), pron.end());
      }
      for (const TRegistroPalabra& e : entradas) {
        std::string infinitivo;
        bool pronominal = EsPronominal(Minusculas(e.Palabra), &infinitivo);
        if (!pronominal) infinitivo = Minusculas(e.Palabra);
        const ParadigmaEspanol& par = cache_.Obtener(infinitivo, e.Numero, e.Rasgo7 != 0);
        if (!par.valido) continue;
        // Every slot whose form is this one.
        struct Coincidencia {
          int tiempo;
          int persona;
          bool femenino = false;
          bool plural = false;
        };
        // One form may fill several slots, each giving a record: cantaba is both person 1 and
        // person 3.
        std::vector<Coincidencia> coincidencias;
        auto probar = [&](const std::string& f, int t, int p) {
          if (!f.empty() && Iguales(f, part.forma, o.sinTildes)) coincidencias.push_back({t, p});
        };
        probar(par.infinitivo, kInfinitivo, 0);
        for (int t = 1; t <= 9; ++t) {
          for (int p = 1; p <= 6; ++p) probar(par.simples[t][p], t, p);
        }
        probar(par.gerundio, kGerundio, 0);
        probar(par.participio, kParticipio, 0);
        if (!part.encliticos && par.participio.ends_with('o')) {
          std::string base = par.participio.substr(0, par.participio.size() - 1);
          const char* finales[] = {"a", "os", "as"};
          for (int k = 0; k < 3; ++k) {
            if (Iguales(base + finales[k], part.forma, o.sinTildes)) {
              // The flags follow the order of `finales`: "a" is feminine, "os" plural, "as" both.
              coincidencias.push_back({kParticipio, 0, k != 1, k != 0});
            }
          }
        }
        for (const Coincidencia& m : coincidencias) {
          if (part.encliticos) {
            // Pronouns join only an infinitive, a gerund or an affirmative imperative.
            if (m.tiempo != kInfinitivo && m.tiempo != kGerundio && m.tiempo != kImperativo) continue;
            std::string junta;
            for (const std::string& p : part.pronombres) junta += p;
            const std::string& f = par.Forma(m.tiempo, m.persona);
            // The pronouns are joined again and must give the written word, which is what rejects
            // wrong guesses among the bases tried above.
            if (!Iguales(UnirEncliticos(f, junta), palabra, o.sinTildes)) continue;
          } else if (!part.pronombres.empty() && !EsTiempoFinito(m.tiempo)) {
            continue;  // pronouns before a participle or gerund
          }
          int persona = m.persona;
          std::vector<std::uint8_t> codigos;
          bool reflexivo = false;
          for (size_t i = 0; i < part.pronombres.size(); ++i) {
            const std::string& p = part.pronombres[i];
            int pr = persona;
            // An infinitive or gerund has no person, so the reflexive supplies it: in lavándome,
            // read as lavarse, "me" makes pr and persona 1. With "se" pr stays 0 and is coded as
            // 3.
            if (pronominal && !reflexivo && persona == 0 && PersonaDeReflexivo(p) != 0) pr = PersonaDeReflexivo(p);
            if (pronominal && !reflexivo && EsReflexivoDe(p, pr)) {
              reflexivo = true;
              if (persona == 0 && pr != 0) persona = pr;
              codigos.push_back(static_cast<std::uint8_t>(kMarcaPronominal + (pr == 0 ? 3 : pr)));
            } else if (p == "se") {
              // Before lo, la, los or las, a "se" not already taken as the reflexive stands for
              // le: "se lo doy" is coded kLe and then kLo.
              bool dativo = i + 1 < part.pronombres.size() &&
                            (part.pronombres[i + 1] == "lo" || part.pronombres[i + 1] == "la" ||
                             part.pronombres[i + 1] == "los" || part.pronombres[i + 1] == "las");
              codigos.push_back(dativo ? kLe : pronominal ? kSe : kSeNoPronominal);
            } else {
              codigos.push_back(CodigoDePronombre(p));
            }
          }
          // A pronominal entry needs its reflexive, unless plain forms may
          // stand for it.
          if (pronominal && !reflexivo && !o.pronominales) continue;
          // acostarse is the headword itself, not acostar with a pronoun.
          if (pronominal && m.tiempo == kInfinitivo && codigos.size() == 1 && reflexivo) codigos.clear();
          TRegistroPalabra r = e;
          r.Flexion[kFlexionTiempo] = static_cast<std::uint8_t>(m.tiempo);
          r.Flexion[kFlexionPersona] = static_cast<std::uint8_t>(persona);
          // The record has room for two pronouns; a third is matched against the text but not
          // recorded.
          if (codigos.size() > 0) r.Flexion[kFlexionClitico1] = codigos[0];
          if (codigos.size() > 1) r.Flexion[kFlexionClitico2] = codigos[1];
          r.Flexion[kFlexionFemenino] = m.femenino ? 1 : 0;
          r.Flexion[kFlexionPlural] = m.plural ? 1 : 0;
          if (YaEsta(salida, r)) continue;
          salida.push_back(r);
          if (salida.size() >= maximo || o.soloPrimero) return;
        }
      }
    }
  }
}

// Takes haber plus a participle. Tense and person come from the auxiliary, and the participle
// serves only to find the verb.
void AnalizadorEspanol::AnalizarCompuesto(const std::string& auxiliar, const std::string& participio,
                                          const std::vector<std::string>& procliticos,
                                          const OpcionesDeAnalisis& o, DiccionarioDeVerbos& d,
                                          std::vector<TRegistroPalabra>& salida, size_t maximo) {
  const ParadigmaEspanol& haber = c_.Haber();
  std::vector<std::pair<int, int>> tiempos;
  for (int t = 1; t <= 8; ++t) {
    for (int p = 1; p <= 6; ++p) {
      if (Iguales(haber.simples[t][p], auxiliar, o.sinTildes)) tiempos.emplace_back(t, p);
    }
  }
  // Ends before any dictionary search when the first word is no form of haber.
  if (tiempos.empty()) return;
  for (const std::string& candidato : Candidatos(participio)) {
    std::vector<TRegistroPalabra> entradas = Entradas(d, candidato);
    if (!procliticos.empty() || o.pronominales) {
      const std::vector<TRegistroPalabra>& pron = Entradas(d, candidato + "se");
      entradas.insert(entradas.end(), pron.begin(), pron.end());
    }
    for (const TRegistroPalabra& e : entradas) {
      std::string infinitivo;
      bool pronominal = EsPronominal(Minusculas(e.Palabra), &infinitivo);
      if (!pronominal) infinitivo = Minusculas(e.Palabra);
      const ParadigmaEspanol& par = cache_.Obtener(infinitivo, e.Numero, e.Rasgo7 != 0);
      // Only the form in the paradigm counts here, without the feminine and plural ones, because a
      // participle after haber does not agree.
      if (!par.valido || !Iguales(par.participio, participio, o.sinTildes)) continue;
      for (auto [t, p] : tiempos) {
        std::vector<std::uint8_t> codigos;
        bool reflexivo = false;
        for (const std::string& pr : procliticos) {
          // The reflexive must fit the auxiliary's person: in "me he lavado" p is 1, so "me" is
          // coded kMarcaPronominal + 1.
          if (pronominal && !reflexivo && EsReflexivoDe(pr, p)) {
            reflexivo = true;
            codigos.push_back(static_cast<std::uint8_t>(kMarcaPronominal + p));
          } else if (pr == "se") {
            codigos.push_back(pronominal ? kSe : kSeNoPronominal);
          } else {
            codigos.push_back(CodigoDePronombre(pr));
          }
        }
        if (pronominal && !reflexivo && !o.pronominales) continue;
        TRegistroPalabra r = e;
        // A compound tense is stored as its auxiliary's tense plus a fixed shift, which keeps it
        // apart from the simple ones.
        r.Flexion[kFlexionTiempo] = static_cast<std::uint8_t>(t + kDesplazamientoCompuesto);
        r.Flexion[kFlexionPersona] = static_cast<std::uint8_t>(p);
        if (codigos.size() > 0) r.Flexion[kFlexionClitico1] = codigos[0];
        if (codigos.size() > 1) r.Flexion[kFlexionClitico2] = codigos[1];
        if (YaEsta(salida, r)) continue;
        salida.push_back(r);
        if (salida.size() >= maximo || o.soloPrimero) return;
      }
    }
  }
}

}  // namespace parlino::formbank
